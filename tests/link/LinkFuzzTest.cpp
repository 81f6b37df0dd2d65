// Seeded random replies, mutated good replies and raw byte streams through every check, every
// parser and the reply line assembly, and through whole sessions on the emulated receiver.
#include "tests/link/RecordingPort.h"

#include "fuzz/LinkFuzzInput.h"
#include "link/Session.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Good replies and status lines, the seeds that mutations start from.
const std::vector<std::string>& GoodLines() {
    static const std::vector<std::string> lines = [] {
        const std::string item = "F01625500M1";
        std::string intel = "BW40";
        std::string skip = "BW13";
        std::string page = "BW02";
        for (int i = 0; i < 10; ++i)
            intel += item, skip += item;
        for (int i = 0; i < 30; ++i)
            page += item + "D1";
        return std::vector<std::string>{"OK", "BT1", "BT0", "BCP05", "BCF01625500M0", "BPF13000000M2",
                                        "BI4BPF01625500M0", "BR", "BO", "BE", "BF", "BSL01080000U01360000M2",
                                        "BW30L01625500M0SB", "BW34L01080000U01360000M2SA",
                                        "BCF01625500M0" + intel, intel, skip, page};
    }();
    return lines;
}

class Inputs {
public:
    explicit Inputs(std::uint32_t seed) : rng_(seed) {}

    std::string Next() {
        switch (Pick(4)) {
        case 0: return RandomBytes(Pick(1500));
        case 1: return RandomBytes(Pick(40));
        default: return Mutate(GoodLines()[Pick(GoodLines().size())]);
        }
    }

private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n ? n - 1 : 0)(rng_); }
    char Byte() {
        // NUL, CR, digits and capitals come up often; the rest is any byte.
        static const char common[] = {'\0', '\r', '\n', '0', '9', 'B', 'F', 'M', 'D', 'S', 'U', 'L', 'P', 'W'};
        if (Pick(2) == 0)
            return common[Pick(sizeof common)];
        return static_cast<char>(Pick(256));
    }
    std::string RandomBytes(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += Byte();
        return s;
    }
    std::string Mutate(std::string s) {
        const std::size_t edits = 1 + Pick(4);
        for (std::size_t e = 0; e < edits; ++e) {
            switch (Pick(5)) {
            case 0: if (!s.empty()) s[Pick(s.size())] = Byte(); break;
            case 1: s.insert(Pick(s.size() + 1), 1, Byte()); break;
            case 2: if (!s.empty()) s.erase(Pick(s.size()), 1); break;
            case 3: s.resize(Pick(s.size() + 1)); break;
            default: s += s.substr(0, Pick(s.size() + 1)); break;
            }
        }
        return s;
    }
    std::mt19937 rng_;
};

TEST(LinkFuzz, ChecksParsersAndAssemblyKeepTheirPromises) {
    Inputs inputs(20261221);
    for (int n = 0; n < 6000; ++n) {
        const std::string input = inputs.Next();
        const std::string fault =
            linkfuzz::RunOne(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ASSERT_EQ(fault, "") << "input " << n << ": " << ::testing::PrintToString(input);
    }
    // A few long streams, well past the line limit, with and without CRs.
    for (int n = 0; n < 20; ++n) {
        std::string input(3000 + 97 * n, 'X');
        for (std::size_t at = 0; n % 2 == 0 && at < input.size(); at += 700 + 13 * n)
            input[at] = '\r';
        ASSERT_EQ(linkfuzz::AssembleLines(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), "");
    }
}

// Whole sessions: the reply that comes back is exactly the first line, and only a line that
// passes its check is handed out.
TEST(LinkFuzz, SessionsHandOutOnlyCheckedFirstLines) {
    testport::Bench bench;
    ASSERT_TRUE(bench.opened);
    bench.receiver->power = true;
    Inputs inputs(7);
    std::mt19937 pick(11);
    for (int n = 0; n < 400; ++n) {
        std::string raw = inputs.Next().substr(0, 1000) + "\r";
        const QString cmd = QLatin1String(linkfuzz::Commands[pick() % linkfuzz::Commands.size()]);
        if (cmd == QLatin1String("AH"))
            continue; // names the status check; never sent
        const PanelMode mode = static_cast<PanelMode>(1 + pick() % 13);
        SetPanelMode(mode);
        const QString first = QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.find('\r')));
        LinkErrorNo = 0;
        const bool expected = CheckRcvCmd(cmd, first);
        ReceiveBuffer.clear();
        bench.receiver->SetNextRawReply(raw);
        QString reply = QStringLiteral("untouched");
        SetPanelMode(mode);
        const bool ok = DoSession(cmd, reply);
        SCOPED_TRACE(::testing::PrintToString(raw) + " to " + cmd.toStdString());
        ASSERT_EQ(ok, expected);
        ASSERT_EQ(reply, ok ? first : QStringLiteral("untouched"));
        ASSERT_TRUE(LinkErrorNo == 0 || LinkErrorNo == ErrReplyCode || LinkErrorNo == ErrReplyLength) << LinkErrorNo;
    }
    SetPanelMode(ModeNoScanner);
}

} // namespace
