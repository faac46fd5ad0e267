"""A lecture through a relay, on loopback: two nats-server processes in a cluster with the deploy's
users and limits; the lecturer's program, at an X server under a window manager, publishes with
--relay to the first, and a lesson is played with the clicker's keys; 500 followers (browsers'
WebSocket connections, in four processes) follow from both servers. Each asks for a snapshot on
its own reply subject and must then get every frame in order with the lecturer's fingerprint;
when the second server is killed mid-lecture, its followers join the first again, catch up from a
snapshot and lose nothing for good. Every follower answers the lesson's question, and the
histogram the program shows at the reveal must be what they sent. What one follower got, played
through the native core, ends where the lecturer's fingerprints say. Chromium held upright as a
phone opens the address the program printed (the page on a course's web server, through a name,
so no secure context) and follows through the relay: it answers by touch and its answer is in the
histogram, it explores and follows again, and ends on the core's moment, drawn as the desktop
draws it.
Talks only to 127.0.0.1, every wait bounded.
    relay_follow_test.py HOPSCAPE LECTURE_TRANSCRIPT PAGE_FOLDER WORK_FOLDER [FOLLOWERS]
Run it at an X server under a window manager (xvfb-run ... with-openbox.sh)."""
import asyncio
import functools
import http.server
import json
import os
import re
import signal
import subprocess
import sys
import threading
import uuid

import websockets

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "hall"))
from hall_test import (LESSON, QUESTION, crowd, hall_answer, play_lesson,  # noqa: E402
                       played_through_core, shown_answers)
from nats_wire import Nats  # noqa: E402
from relay_servers import PASSWORD, free_ports, start  # noqa: E402

PROCESSES = 4
# The press after which the second server is killed: its followers must carry on through the
# first.
KILL_PRESS = 5


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def page_server(folder):
    """The page's files, as a course's web server would give them, on loopback."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def follower_process(code, ports, origin, base, count, out):
    """Runs `count` followers, alternately on the WebSocket ports given, until told "end" (see
    crowd.run); follower `base` + i answers hall_answer(base + i) when told. What each got:
    "joined PORT", "snapshot N", "frame N PRINT"."""

    async def follow(index, joined, told):
        got, whole = [], []
        inbox = f"_INBOX.{uuid.uuid4().hex}"
        mine = ports[index % len(ports)]
        order = [mine] + [p for p in ports if p != mine]
        answered = False
        attempt = 0
        while not told.ended.is_set() and attempt < 20:
            port = order[attempt % len(order)]
            attempt += 1
            try:
                phone = await Nats.websocket(port, "follower", "follower", origin)
                await phone.sub(f"lecture.{code}.events", 1)
                await phone.sub(inbox, 2)
                await phone.flush()
                await phone.pub(f"lecture.{code}.answers", "snapshot", reply=inbox)
                got.append(f"joined {port}")
                while not told.ended.is_set():
                    if told.asked.is_set() and not answered:
                        cells = hall_answer(base + index)
                        await phone.pub(f"lecture.{code}.answers",
                                        f"answer {QUESTION} {len(cells)} " +
                                        " ".join("=" + c for c in cells), reply=inbox)
                        answered = True
                        told.answered.append(index)
                    try:
                        op = await phone.next(0.5)
                    except asyncio.TimeoutError:
                        continue
                    if op[0] != "MSG":
                        continue
                    head = op[3].split("\n", 1)[0]
                    got.append(" ".join(head.split()[:3]))
                    # The first follower's messages from its snapshot on, in their turn, to be
                    # played through the core.
                    words = head.split()
                    if index == 0 and (words[0] == "snapshot" or whole and words[0] == "frame" and
                                       int(words[1]) == int(whole[-1].split()[1]) + 1):
                        whole.append(op[3])
                    if len(got) == 2:
                        joined.append(index)
                await phone.close()
            except (ConnectionError, OSError, asyncio.TimeoutError, websockets.ConnectionClosed,
                    websockets.InvalidStatusCode, RuntimeError):
                await asyncio.sleep(0.5)
        return got, whole

    crowd.run(count, out, follow)


def check(heads, killed, faults):
    """Every follower's messages: after each snapshot, frames on from its number one by one (those
    it had already ignored), each frame number with one fingerprint across followers; a follower
    of the server `killed` joined another after it. The frames by number, and how many followers
    rejoined."""
    frames, rejoined = {}, 0
    for n, got in enumerate(heads):
        number = None
        ports = [head.split()[1] for head in got if head.startswith("joined ")]
        if str(killed) in ports:
            if ports[-1] == str(killed):
                faults.append(f"follower {n} did not join again when its server was killed")
            else:
                rejoined += 1
        for head in got:
            words = head.split()
            if words[0] == "joined":
                number = None
            elif words[0] == "snapshot":
                number = int(words[1])
            elif words[0] == "frame" and number is not None and int(words[1]) > number:
                if int(words[1]) != number + 1 or not re.fullmatch(r"[0-9a-f]{16}", words[2]):
                    faults.append(f"follower {n} got {head!r} after frame {number}")
                    break
                number += 1
                if frames.setdefault(number, words[2]) != words[2]:
                    faults.append(f"follower {n} got frame {number} with another fingerprint")
                    break
        if number is None:
            faults.append(f"follower {n} never caught up: {got[:3]!r}")
    last = max(frames) if frames else 0
    for n, got in enumerate(heads):
        if not any(head.startswith(f"frame {last} ") for head in got):
            faults.append(f"follower {n} did not get the last frame, {last}")
    return frames, rejoined


def main():
    hopscape, transcript, page_folder, work = sys.argv[1:5]
    followers = int(sys.argv[5]) if len(sys.argv) > 5 else 500
    snapshot = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(hopscape))),
                            "hopscape_snapshot")
    os.makedirs(work, exist_ok=True)
    faults = []
    answers = []
    shown_page = None
    pages = page_server(page_folder)
    origin = f"http://hall.test:{pages.server_address[1]}"
    client1, ws1, route1, client2, ws2, route2 = free_ports(6)
    servers = [start(work, "relay-1", client1, ws1, route1, route2, origin),
               start(work, "relay-2", client2, ws2, route2, route1, origin)]
    # The page on a course's server, with the relay's first server (the second is killed).
    page = f"{origin}/index.html?relay=ws://127.0.0.1:{ws1}"
    program = subprocess.Popen(
        [hopscape, "--relay", f"nats://lecturer:{PASSWORD}@127.0.0.1:{client1}",
         "--relay-page", page, "--lesson", LESSON], stdout=subprocess.PIPE, text=True)
    children = []
    try:
        line = program.stdout.readline()
        found = re.fullmatch(re.escape(page) + r"&follow=([A-HJ-NP-Z2-9]{6})\n", line)
        if not found:
            raise SystemExit(f"FAILED: the program printed {line!r}, not the address")
        code = found.group(1)
        each = followers // PROCESSES
        outs = [os.path.join(work, f"followers-{p}.json") for p in range(PROCESSES)]
        children = [subprocess.Popen(
            [sys.executable, __file__, "--followers", code, f"{ws1},{ws2}", origin,
             str(p * each), str(each), outs[p]],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            for p in range(PROCESSES)]
        for child in children:
            said = child.stdout.readline().strip()
            if said != f"joined {each}":
                faults.append(f"a process of followers said {said!r}")

        def pressed(press):
            if press == KILL_PRESS:
                servers[1].kill()
                servers[1].wait(timeout=30)

        # Chromium as a phone, through a name (no secure context), opens the address printed.
        answers, shown_page = play_lesson(program, line.strip(), children, each, snapshot, work,
                                          faults, pressed)
    finally:
        program.send_signal(signal.SIGTERM)
        said = program.communicate(timeout=30)[0].split("\n")
        for child in children:
            child.stdin.write("end\n")
            child.stdin.close()
        for child in children:
            child.wait(timeout=120)
        for server in servers:
            if server.poll() is None:
                server.terminate()
                server.wait(timeout=30)

    shown = said[:len(said) - 1]
    if shown != shown_answers(answers):
        faults.append(f"the hall's answers were shown as {shown[:4]!r}..., not as "
                      f"{shown_answers(answers)[:4]!r}...")
    heads = []
    for out in outs:
        with open(out, encoding="utf-8") as f:
            heads.extend(json.load(f))
    frames, rejoined = check(heads, ws2, faults)
    if len(frames) < 10:
        faults.append(f"only {len(frames)} frames were sent")
    if rejoined < followers // 4:
        faults.append(f"only {rejoined} followers were on the server killed")
    played = played_through_core(transcript, outs[0] + ".whole", frames, faults)
    if played is not None and shown_page is not None and played != shown_page:
        faults.append("the page following in Chromium through the relay shows another "
                      "demonstration than the core")
    for fault in faults[:20]:
        print("FAILED:", fault)
    print(f"relay: {followers} followers on two servers, {len(frames)} frames each in order with "
          f"the lecturer's fingerprints, {rejoined} rejoined when their server was killed, "
          f"{len(answers)} answers shown as sent; {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--followers":
        follower_process(sys.argv[2], [int(p) for p in sys.argv[3].split(",")], sys.argv[4],
                         int(sys.argv[5]), int(sys.argv[6]), sys.argv[7])
    else:
        main()
