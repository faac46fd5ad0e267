// A hall that follows: where it is served, the join code and address, and what a follower may send.
#include "session/Hall.h"
#include "scene/HallCard.h"
#include "scene/HallHistogram.h"
#include "session/HallAnswers.h"
#include "session/Relay.h"
#include "session/StartOptions.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

TEST(Hall, APlaceIsAnAddressAndAPortEitherLeftOut) {
    const std::vector<std::pair<std::string, Hall::Place>> good{
        {"", {"", 8321}},
        {"127.0.0.1:0", {"127.0.0.1", 0}},
        {"192.168.4.20", {"192.168.4.20", 8321}},
        {":9000", {"", 9000}},
        {"[::1]:65535", {"::1", 65535}},
        {"[::]", {"::", 8321}},
    };
    for (const auto& [text, place] : good) {
        std::string fault;
        const std::optional<Hall::Place> read = Hall::ReadPlace(text, fault);
        ASSERT_TRUE(read) << text << ": " << fault;
        EXPECT_EQ(*read, place) << text;
    }
    for (const char* text : {"1.2.3.4:", "1.2.3.4:65536", "1.2.3.4:-1", "1.2.3.4:80x", "::1",
                             "[::1]80", "[::1]:", "[::1"}) {
        std::string fault;
        EXPECT_FALSE(Hall::ReadPlace(text, fault)) << text;
        EXPECT_FALSE(fault.empty()) << text;
    }
    StartOptions options;
    EXPECT_EQ(options.Set("serve", "127.0.0.1:99999"),
              "The port must be a whole number from 0 to 65535, in '127.0.0.1:99999'.");
    EXPECT_EQ(options.Set("serve", "10.0.0.2:8000"), "");
    EXPECT_EQ(options.serve, (Hall::Place{"10.0.0.2", 8000}));
}

// The address a hall is shown comes from the machine's own: a private network's first (a hall's
// Wi-Fi, a lecturer's hotspot), loopback and IPv6 link-local never (no phone reaches them).
TEST(Hall, TheAddressShownIsTheOneAPhoneOnTheSameNetworkReaches) {
    EXPECT_EQ(Hall::Hosts({"127.0.0.1", "::1", "fe80::1c2b:3ff:fe4d:5e6f%wlp2s0", "169.254.3.4",
                           "203.0.113.5", "2001:db8::5", "192.168.4.20", "FD12::3", "10.1.2.3",
                           "192.168.4.20", "0.0.0.0", "::", "172.31.0.9", "172.32.0.1", "wlan0",
                           "1.2.3", "256.1.1.1", "1.2.3.4.5", "fe80::1"}),
              (std::vector<std::string>{"192.168.4.20", "10.1.2.3", "172.31.0.9", "203.0.113.5",
                                        "172.32.0.1", "FD12::3", "2001:db8::5", "169.254.3.4"}));
    EXPECT_EQ(Hall::Hosts({"127.0.0.1", "::1"}), (std::vector<std::string>{"127.0.0.1"}))
        << "a machine on no network: loopback, for a phone of its own";
    EXPECT_EQ(Hall::Hosts({}), (std::vector<std::string>{"127.0.0.1"}));
    EXPECT_EQ(HallCard::Another(0, 1), "") << "one address: nothing to choose";
    EXPECT_EQ(HallCard::Another(1, 3), "Not reached? Press A for another address (2 of 3).");
}

// Past one hall, a relay: its address as a lecturer gives it, the subjects of a lecture, and the
// address a phone opens; where the hall follows is never given on to the followers.
TEST(Hall, ARelayIsANatsAddressAndAPhoneOpensThePageWithIt) {
    const std::vector<std::pair<std::string, Relay::Place>> good{
        {"nats://relay.example.edu", {"relay.example.edu", 4222, "lecturer", ""}},
        {"nats://127.0.0.1:14222/", {"127.0.0.1", 14222, "lecturer", ""}},
        {"nats://lecturer:s3cr:et@relay.example.edu:4333",
         {"relay.example.edu", 4333, "lecturer", "s3cr:et"}},
        {"nats://ann@[::1]:4222", {"::1", 4222, "ann", ""}},
    };
    for (const auto& [text, place] : good) {
        std::string fault;
        const std::optional<Relay::Place> read = Relay::Read(text, fault);
        ASSERT_TRUE(read) << text << ": " << fault;
        EXPECT_EQ(*read, place) << text;
    }
    for (const char* text :
         {"relay.example.edu:4222", "wss://relay.example.edu", "nats://", "nats://:4222",
          "nats://host:0", "nats://host:65536", "nats://host:", "nats://host:42x", "nats://[::1",
          "nats://[::1]4222", "nats://host/path", "nats://@host"}) {
        std::string fault;
        EXPECT_FALSE(Relay::Read(text, fault)) << text;
        EXPECT_FALSE(fault.empty()) << text;
    }
    std::string fault;
    EXPECT_EQ(Relay::Server(*Relay::Read("nats://a:b@[::1]:5000", fault)), "nats://[::1]:5000");
    EXPECT_EQ(Relay::Events("K7QX2M"), "lecture.K7QX2M.events");
    EXPECT_EQ(Relay::Snapshots("K7QX2M"), "lecture.K7QX2M.snapshot");
    EXPECT_EQ(Relay::Answers("K7QX2M"), "lecture.K7QX2M.answers");
    const std::string page = Relay::Page(*Relay::Read("nats://relay.example.edu", fault));
    EXPECT_EQ(page, "https://relay.example.edu/?relay=wss://relay.example.edu");
    EXPECT_EQ(Relay::Address(page, "K7QX2M"),
              "https://relay.example.edu/?relay=wss://relay.example.edu&follow=K7QX2M");
    EXPECT_EQ(Relay::Address("http://hall.test:8000/index.html", "K7QX2M"),
              "http://hall.test:8000/index.html?follow=K7QX2M");
    EXPECT_EQ(Relay::Trouble("Authorization Violation"), "Relay: refused: Authorization Violation");
    EXPECT_EQ(Relay::Trouble("Connection refused"), "Relay: unreachable, trying again");
    EXPECT_EQ(Hall::Read("here").kind, Hall::Message::Kind::Here);
    EXPECT_EQ(Hall::Read("here now").kind, Hall::Message::Kind::Refused);

    StartOptions options;
    EXPECT_EQ(options.Set("relay", "nats://lecturer:secret@relay.example.edu"), "");
    EXPECT_EQ(options.Set("relay-page", "https://course.example.edu/?relay=wss://r.example.edu"),
              "");
    EXPECT_EQ(options.Set("relay-page", "relay.example.edu"),
              "The page phones open is an http:// or https:// address, not 'relay.example.edu'.");
    EXPECT_EQ(options.Set("scenario", "Example 1"), "");
    EXPECT_EQ(options.given, "scenario=Example 1\n") << "no password goes to the followers";
    EXPECT_EQ(options.Problem(), "");
    EXPECT_EQ(options.Set("serve", ""), "");
    EXPECT_EQ(options.Problem(), "A hall follows either from this machine (--serve) or through "
                                 "a relay (--relay), not both");
}

TEST(Hall, AJoinCodeIsSixLettersAndDigitsNoOneMisreads) {
    std::set<std::string> codes;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const std::string code = Hall::NewCode(seed);
        ASSERT_EQ(code.size(), 6u);
        EXPECT_EQ(code.find_first_of("0O1I"), std::string::npos) << code;
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos)
            << code;
        codes.insert(code);
    }
    EXPECT_GT(codes.size(), 1990u) << "seeds give codes of their own";
    EXPECT_EQ(Hall::Address("192.168.4.20", 8321, "K7QX2M"),
              "http://192.168.4.20:8321/?follow=K7QX2M");
    EXPECT_EQ(Hall::Address("fe80::1", 80, "K7QX2M"), "http://[fe80::1]:80/?follow=K7QX2M");
    EXPECT_EQ(Hall::Badge(37), "Hall: 37 following");
    EXPECT_EQ(Hall::Badge(37, 12), "Hall: 37 following, 12 of 37 answered");
}

TEST(Hall, AFollowerSendsOnlyARequestForASnapshotOrAnAnswer) {
    EXPECT_EQ(Hall::Read("snapshot").kind, Hall::Message::Kind::Snapshot);
    const Hall::Message answer = Hall::Read(Hall::Answer(3, {"10", "", "inf"}));
    EXPECT_EQ(Hall::Answer(3, {"10", "", "inf"}), "answer 3 3 =10 = =inf");
    ASSERT_EQ(answer.kind, Hall::Message::Kind::Answer) << answer.fault;
    EXPECT_EQ(answer.number, 3);
    EXPECT_EQ(answer.cells, (std::vector<std::string>{"10", "", "inf"}));
    const std::vector<std::pair<std::string, std::string>> refused{
        {"act 9 0 1 0 0 = 5", "unknown message \"act\""},
        {"tick 40", "unknown message \"tick\""},
        {"snapshot please", "words left over"},
        {"answer 0 1 =5", "question 0 out of range"},
        {"answer 1 2 =5", "cell missing"},
        {"answer 1 1 =12345678901234567", "cell too long"},
        {"answer 1 1 =5 =6", "words left over"},
        {std::string(257, 'a'), "a message over 256 bytes"},
        {"", "message missing"},
    };
    for (const auto& [text, fault] : refused) {
        const Hall::Message message = Hall::Read(text);
        EXPECT_EQ(message.kind, Hall::Message::Kind::Refused) << text;
        EXPECT_EQ(message.fault, fault) << text.substr(0, 40);
        EXPECT_TRUE(message.cells.empty());
    }
}

// The hall's answers: one a phone, the last counting, only to the question asked, and how the
// hall answered a cell: the right answer's share, then the two wrong answers given most.
TEST(HallAnswers, EachPhoneCountsOnceAndTheHistogramShowsTheRightAndTheCommonWrong) {
    HallAnswers answers;
    EXPECT_FALSE(answers.Take(1, 1, {"4", "B"})) << "nothing asked yet";
    answers.Ask(3, 2);
    EXPECT_FALSE(answers.Take(1, 2, {"4", "B"})) << "an earlier question's answer";
    EXPECT_FALSE(answers.Take(1, 3, {"4", "B", "C"})) << "more cells than asked";
    EXPECT_TRUE(answers.Take(1, 3, {"9", "c"}));
    EXPECT_TRUE(answers.Take(1, 3, {" 04 ", "b"})) << "the last answer counts";
    EXPECT_TRUE(answers.Take(2, 3, {"inf", "-"}));
    EXPECT_TRUE(answers.Take(3, 3, {"\xE2\x88\x9E", "-"}));
    EXPECT_TRUE(answers.Take(4, 3, {"5"}));
    EXPECT_TRUE(answers.Take(5, 3, {"4", "B"}));
    EXPECT_TRUE(answers.Take(6, 3, {"6", "B"}));
    EXPECT_EQ(answers.Answered(), 6);
    EXPECT_EQ(HallAnswers::Said(answers.Answered(), 37), "6 of 37 answered");
    EXPECT_EQ(answers.Shares(0, " 4"),
              (std::vector<HallAnswers::Share>{
                  {"4", 2, 2 / 6.0, true}, {"inf", 2, 2 / 6.0, false}, {"5", 1, 1 / 6.0, false}}));
    EXPECT_EQ(answers.Shares(1, "B"),
              (std::vector<HallAnswers::Share>{
                  {"B", 3, 3 / 6.0, true}, {"-", 2, 2 / 6.0, false}, {"", 1, 1 / 6.0, false}}));
    answers.Ask(4, 1);
    EXPECT_EQ(answers.Answered(), 0) << "a new question, answers afresh";
    EXPECT_EQ(answers.Shares(0, "3"), (std::vector<HallAnswers::Share>{{"3", 0, 0, true}}));
    EXPECT_EQ(HallAnswers::Plain("  "), "");
    EXPECT_EQ(HallAnswers::Plain("000"), "0");
    EXPECT_EQ(HallAnswers::Plain("InF"), "inf");
}

// How the hall answered, drawn: the heading, each cell's name, each share with its bar, the right
// answer's bar green and the wrong ones red, as long as their shares.
TEST(HallAnswers, TheHistogramDrawsEachShareAsABarAsLongAsItIs) {
    const HallHistogram histogram(
        {{"C's cost to network a", {{"4", 2, 2 / 3.0, true}, {"", 1, 1 / 3.0, false}}}}, 3);
    EXPECT_EQ(histogram.Heading(), "The hall: 3 answers");
    EXPECT_EQ(HallHistogram({}, 1).Heading(), "The hall: 1 answer");
    RecordingCanvas canvas;
    histogram.Paint(canvas, PixelRect{0, 0, 200, 100});
    std::vector<std::string> texts;
    std::vector<std::pair<double, int>> bars;
    for (const RecordingCanvas::Mark& mark : canvas.marks) {
        if (mark.kind == RecordingCanvas::Kind::kText) {
            texts.push_back(mark.text);
        } else if (mark.kind == RecordingCanvas::Kind::kFill) {
            bars.emplace_back(mark.place.width, mark.colour);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"The hall: 3 answers", "C's cost to network a",
                                               "4: 67 %", "(blank): 33 %"}));
    EXPECT_EQ(histogram.Lines(), texts) << "the lines written out are the lines drawn";
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].first, 2 * bars[1].first, 1e-9);
    EXPECT_EQ(bars[0].second, 0x3C9A3C);
    EXPECT_EQ(bars[1].second, 0x3C3CC8);
}
