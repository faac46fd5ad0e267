"""What following through a relay costs, on loopback, beside its targets:
- followers through one nats-server with the deploy's users and limits (target 2,000, in several
  processes, every frame delivered in order), and
- the lecturer's program's CPU while 51 packets move, publishing to the relay with them following,
  less the same program letting no hall follow (target: at most 2 % of a core more).
    relay_bench.py HOPSCAPE SPREAD_FILE [FOLLOWERS] [SECONDS]
The program runs offscreen (QT_QPA_PLATFORM=offscreen); only 127.0.0.1 is talked to."""
import asyncio
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "relay"))
from nats_wire import Nats  # noqa: E402
from relay_servers import ORIGIN, PASSWORD, free_ports, start  # noqa: E402

PROCESSES = 4


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def share(pid, seconds):
    """The process's share of a core over `seconds`."""
    before, began = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / (time.monotonic() - began)


def program(hopscape, spread, *options):
    return subprocess.Popen([hopscape, "--open", spread, *options], stdout=subprocess.PIPE,
                            text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


def follow_for(port, code, count, seconds, out):
    """`count` followers for `seconds`: each asks a snapshot and counts the frames after it, and
    whether they came in order. Writes [frames, in order] a follower as JSON to `out`."""

    async def one():
        inbox = f"_INBOX.{uuid.uuid4().hex}"
        phone = await Nats.websocket(port, "follower", "follower", ORIGIN)
        await phone.sub(f"lecture.{code}.events", 1)
        await phone.sub(inbox, 2)
        await phone.flush(60)
        await phone.pub(f"lecture.{code}.answers", "snapshot", reply=inbox)
        number, frames, ordered = None, 0, True
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                op = await phone.next(max(0.01, end - time.monotonic()))
            except asyncio.TimeoutError:
                break
            if op[0] != "MSG":
                continue
            words = op[3].split("\n", 1)[0].split()
            if words[0] == "snapshot":
                number = int(words[1])
            elif words[0] == "frame" and number is not None and int(words[1]) > number:
                ordered = ordered and int(words[1]) == number + 1
                number = int(words[1])
                frames += 1
        await phone.close()
        return [frames, ordered]

    async def main():
        return await asyncio.gather(*(one() for _ in range(count)))

    with open(out, "w", encoding="utf-8") as f:
        json.dump(asyncio.run(main()), f)


def main():
    hopscape, spread = sys.argv[1:3]
    followers = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 10
    work = tempfile.mkdtemp()
    client, websocket, route, other = free_ports(4)
    relay = start(work, "bench", client, websocket, route, other)
    alone = program(hopscape, spread)
    try:
        time.sleep(3)
        by_itself = share(alone.pid, seconds)
    finally:
        alone.terminate()
        alone.wait(timeout=30)
    lecturer = program(hopscape, spread, "--relay",
                       f"nats://lecturer:{PASSWORD}@127.0.0.1:{client}")
    try:
        code = re.search(r"follow=(\w+)", lecturer.stdout.readline()).group(1)
        each = followers // PROCESSES
        outs = [os.path.join(work, f"followers-{p}.json") for p in range(PROCESSES)]
        children = [subprocess.Popen([sys.executable, __file__, "--follow", str(websocket), code,
                                      str(each), str(seconds + 15), outs[p]])
                    for p in range(PROCESSES)]
        time.sleep(10)  # every follower connected and caught up before the measuring
        publishing = share(lecturer.pid, seconds)
        for child in children:
            child.wait(timeout=120)
    finally:
        lecturer.terminate()
        lecturer.wait(timeout=30)
        relay.terminate()
        relay.wait(timeout=30)
    got = []
    for out in outs:
        with open(out, encoding="utf-8") as f:
            got.extend(json.load(f))
    whole = sum(1 for frames, ordered in got if frames > 0 and ordered)
    print(f"relay: {whole} of {followers} followers got every frame in order "
          f"({min(f for f, _ in got)} to {max(f for f, _ in got)} frames each; target 2,000)")
    print(f"relay: the program with 51 packets moving: {by_itself * 100:.1f} % of a core letting "
          f"no hall follow, {publishing * 100:.1f} % publishing to the relay with {followers} "
          f"following; {(publishing - by_itself) * 100:+.1f} % (target at most +2 %)")


if __name__ == "__main__":
    if sys.argv[1] == "--follow":
        follow_for(int(sys.argv[2]), sys.argv[3], int(sys.argv[4]), float(sys.argv[5]),
                   sys.argv[6])
    else:
        main()
