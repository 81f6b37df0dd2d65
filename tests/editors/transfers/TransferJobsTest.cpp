// Tests of the export and import banners and their jobs on the emulated receiver: the commands, the
// power wrap, all-or-nothing imports, the service entry loop and its limit, and the banner's life.
#include "tests/editors/MemoryBench.h"

#include "editors/bands/BandGlobals.h"
#include "editors/skip/SkipWork.h"
#include "editors/transfers/TransferJobs.h"
#include "editors/transfers/frmIntelMemData.h"
#include "editors/transfers/frmReceiving.h"
#include "editors/transfers/frmSending.h"
#include "link/FreqRules.h"
#include "link/LinkErrors.h"
#include "panel/operations/StartUp.h"
#include "panel/operations/Power.h"

namespace {

using emulator::ServiceRange;

// These tests build and parse command text alone. They start no panel and show no banner, so a
// failure here points at the text helpers and not at the job that sends them.
class TransferCommands : public ::testing::Test {};

TEST_F(TransferCommands, AMemoryPageGoesOutWithFrequencyModeDefaultStepAndDelay) {
    InitBandData();
    MemoryPage page;
    page.Channels[1] = {145'012'500, ModeNFM, 1, QStringLiteral("ignored")};
    page.Channels[30] = {0, ModeAM, 1, QString()}; // an empty slot keeps its mode and delay
    const QString cmd = MemPageExportCommand(3, page);
    // The length is a head of 4 characters, "AW03" for page 3, plus 30 channels of 15 characters:
    // 4 + 30 * 15 = 454. The frequency is written in units of 100 Hz over eight digits, so
    // 145'012'500 becomes 01450125. The title is not part of the command.
    ASSERT_EQ(cmd.size(), 454);
    EXPECT_TRUE(cmd.startsWith(QStringLiteral("AW03F01450125M0S")));
    // The step index travels as one upper-case hex digit. An index above 9 therefore still takes
    // one character and the channel keeps its width of 15.
    const QString step = QString::number(GetDefaultStepIndex(145'012'500, ModeNFM, DefaultBands), 16).toUpper();
    EXPECT_EQ(cmd.mid(4, 15), QStringLiteral("F01450125M0S") + step + QStringLiteral("D1"));
    EXPECT_EQ(cmd.right(15), QStringLiteral("F00000000M2S") + QString::number(GetDefaultStepIndex(0, ModeAM, DefaultBands)) +
                                 QStringLiteral("D1"));
}

TEST_F(TransferCommands, ReadsAndServiceEntryIndexes) {
    EXPECT_EQ(MemPageImportCommand(9), QStringLiteral("AR09"));
    EXPECT_EQ(SkipBlockImportCommand(0), QStringLiteral("AR10"));
    EXPECT_EQ(ServiceEntryCommand(1, 0), QStringLiteral("AR30000"));
    // The command is "AR3", the service number less one as a digit, and the entry index padded to
    // three digits. Service 9 with index 999 gives "AR3" + "8" + "999", the highest index three
    // digits can hold.
    EXPECT_EQ(ServiceEntryCommand(9, 999), QStringLiteral("AR38999"));
    // An entry whose upper limit is 0 is a single frequency and takes one index, so 4 leads to 5.
    // A range takes two, one for each limit, so 4 leads to 6.
    EXPECT_EQ(NextServiceIndex(4, {162'400'000, 0, 0, 0}), 5);
    EXPECT_EQ(NextServiceIndex(4, {156'000'000, 157'000'000, 0, 0}), 6);
    EXPECT_TRUE(IsServiceListEnd(QStringLiteral("BF")));
    // The end mark must match the whole reply; one trailing space is enough to make it something
    // else.
    EXPECT_FALSE(IsServiceListEnd(QStringLiteral("BF ")));
}

TEST_F(TransferCommands, AnImportedPageHasAPageTitleAndBlankChannelTitles) {
    MemoryPage parsed;
    parsed.Title = QStringLiteral("old");
    parsed.Channels[5] = {446'012'500, ModeAM, 1, QStringLiteral("old title")};
    // Frequency, mode and delay come from the parsed page, while both kinds of title are replaced.
    // The page title is built from the page number, and an old channel title must not stay beside
    // a frequency it did not belong to.
    const MemoryPage page = ImportedPage(10, parsed);
    EXPECT_EQ(page.Title, QStringLiteral("Page10"));
    EXPECT_EQ(page.Channels[5].Freq, 446'012'500);
    EXPECT_EQ(page.Channels[5].Mode, ModeAM);
    EXPECT_EQ(page.Channels[5].Delay, 1);
    EXPECT_TRUE(page.Channels[5].Title.isEmpty());
}

class Transfers : public MemoryBench {
protected:
    // Shows the banner for the kind and counts what the job sent.
    void Export(I2 kind) {
        // The kind goes into a shared variable before the banner exists, because exec() takes no
        // argument for it. exec() returns once the banner has closed, so the callers can read the
        // result and the sent commands straight after.
        ExportKind = kind;
        frmSending banner;
        banner.exec();
    }
    void Import(I2 kind) {
        ImportKind = kind;
        frmReceiving banner;
        banner.exec();
    }
    // rfind with position 0 can match at the very start and nowhere else, so the rest of the
    // string is not searched.
    static bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
    // Returns the matching commands in the order they were sent, so callers can compare the list
    // itself as well as its size.
    std::vector<std::string> SentStarting(const char* prefix) {
        std::vector<std::string> out;
        for (const std::string& c : Sent())
            if (StartsWith(c, prefix))
                out.push_back(c);
        return out;
    }
};

TEST_F(Transfers, MemoryExportWritesTheWorkingBankUnchecked) {
    StartPanel();
    WorkMemPages = {};
    WorkMemPages[1].Channels[1] = {145'012'500, ModeNFM, 1, QStringLiteral("T")};
    WorkMemPages[10].Channels[30] = {830'000'000, ModeAM, 0, QString()}; // blocked: sent as it stands
    // Starts from a value that is neither success nor failure, so the 0 below must have been set
    // by the export.
    ExportResult = 5;
    Export(TransferMemory);
    EXPECT_EQ(ExportResult, 0);
    EXPECT_EQ(SentStarting("AW0").size(), 10u);
    // The emulated receiver counts pages from 0 and channels from 1: page 1, channel 1 is
    // memory[0][1], and page 10, channel 30 is memory[9][30].
    EXPECT_EQ(rx(1).memory[0][1].freq, 145'012'500);
    EXPECT_EQ(rx(1).memory[0][1].delay, 1);
    EXPECT_EQ(rx(1).memory[9][30].freq, 830'000'000);
    EXPECT_EQ(rx(1).memory[9][30].mode, ModeAM);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Transfers, AFailedPageEndsTheExportThroughTheLinkReport) {
    StartPanel();
    WorkMemPages = {};
    // The wrong reply meets the first page's command. The job must stop there with one AW0 sent,
    // give -1, leave the panel without a scanner and show a single message.
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    Export(TransferMemory);
    EXPECT_EQ(ExportResult, -1);
    EXPECT_EQ(SentStarting("AW0").size(), 1u);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Transfers, MemoryImportReplacesTheWorkingBankAndNamesItReceived) {
    StartPanel();
    // Index 2 is page 3. The channel at 7 gets a title in the working bank below, so the import
    // has something to overwrite there.
    rx(1).memory[2][7] = {156'800'000, ModeNFM, 1, 0};
    WorkMemPages[3].Title = QStringLiteral("Mine");
    WorkMemPages[3].Channels[7].Title = QStringLiteral("Mine too");
    WorkMemFileName = AppPath + QStringLiteral("Memory/mine.txt");
    Import(TransferMemory);
    EXPECT_EQ(ImportResult, 0);
    EXPECT_EQ(WorkMemFileName, AppPath + QStringLiteral("Memory/received_data"));
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(WorkMemPages[p].Title, QStringLiteral("Page%1").arg(p));
    EXPECT_EQ(WorkMemPages[3].Channels[7].Freq, 156'800'000);
    EXPECT_EQ(WorkMemPages[3].Channels[7].Delay, 1);
    EXPECT_TRUE(WorkMemPages[3].Channels[7].Title.isEmpty());
}

// The parameter is the receiver's page index, counted from 0, of the page that cannot be parsed.
class FailedMemoryImport : public Transfers, public ::testing::WithParamInterface<int> {};

TEST_P(FailedMemoryImport, ChangesNothing) {
    const int badPage = GetParam();
    StartPanel();
    rx(1).memory[static_cast<std::size_t>(badPage)][3] = {10'000'000, ModeNFM, 0, 0}; // does not parse
    WorkMemPages = {};
    WorkMemPages[1].Title = QStringLiteral("Kept");
    WorkMemFileName = QStringLiteral("/kept.txt");
    Import(TransferMemory);
    EXPECT_EQ(ImportResult, -1);
    EXPECT_EQ(LinkErrorNo, ErrFreqItem);
    // Pages are read in order up to and including the bad one: for badPage 5 that is AR00 to AR05,
    // six commands.
    EXPECT_EQ(SentStarting("AR0").size(), static_cast<std::size_t>(badPage + 1));
    // Pages read well before the bad one must not reach the working bank either, so the old title
    // and file name are still there.
    EXPECT_EQ(WorkMemPages[1].Title, QStringLiteral("Kept"));
    EXPECT_EQ(WorkMemFileName, QStringLiteral("/kept.txt"));
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages.size(), 1u);
}

// The first page fails with nothing read before it, the middle one after five good pages, and the
// last after nine. The last case is the strictest test that nothing is stored until the whole bank
// has been read.
INSTANTIATE_TEST_SUITE_P(AtPage, FailedMemoryImport, ::testing::Values(0, 5, 9));

// The commands as their first three letters, a run of one kind counted: "AP1 AW0*10 AP0".
std::string Kinds(const std::vector<std::string>& sent) {
    std::string out;
    // The loop has no step of its own: i moves on by the length of the run just counted. Ten AW0
    // commands give n = 10 and the text "AW0*10", while a run of one is written without a count.
    for (std::size_t i = 0; i < sent.size();) {
        const std::string kind = sent[i].substr(0, 3);
        std::size_t n = 1;
        while (i + n < sent.size() && sent[i + n].substr(0, 3) == kind)
            ++n;
        out += (out.empty() ? "" : " ") + kind + (n > 1 ? "*" + std::to_string(n) : std::string());
        i += n;
    }
    return out;
}

// Every transfer and read that the editors start in Power Off Mode switches the receiver on
// before its first command and off after its last one.
TEST_F(Transfers, EveryTransferAndReadInPowerOffModeIsWrappedInPower) {
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* sent;
    };
    const Case cases[] = {
        {"memory export", [this] { Export(TransferMemory); }, "AP1 AW0*10 AP0"},
        {"memory import", [this] { Import(TransferMemory); }, "AP1 AR0*10 AP0"},
        // The list goes into the receiver's store, then the committed list into its working blocks.
        {"skip export", [this] { Export(TransferSkip); }, "AP1 AW1*10 AP0 AP1 AW5*10 AP0"},
        {"skip import", [this] { Import(TransferSkip); }, "AP1 AR1*10 AP0 AP1 AW5*10 AP0"},
        {"service data read",
         [this] {
             // Service 1 is services[0]. The range is read at index 0, the single frequency at
             // index 2, and the request at index 3 gets the end mark, hence three AR3 commands.
             CurServiceNo = 1;
             rx(1).services[0] = {ServiceRange{153'000'000, 154'000'000, 0, 3}, ServiceRange{155'000'000, 0, 0, 2}};
             Import(TransferService);
         },
         "AP1 AR3*3 AP0"},
        {"intelligent memory read",
         [] {
             // No banner is involved here: the window does its own reading when it is activated.
             // The wait ends when the first line has text, which is why an entry is put into the
             // receiver before the case runs. Its command AR40 counts as AR4, since Kinds keeps
             // three characters.
             frmIntelMemData window;
             window.show();
             window.activateWindow();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !window.ClblIntelligentFrequency[1]->text().isEmpty(); }, 5000))
                 << "the window listed no entry";
         },
         "AP1 AR4 AP0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPanel([](LastStatData& r) { r.SkipList[1] = {150'000'000, ModeNFM}; });
        rx(1).intelMemory[0] = {162'550'000, 0};
        ASSERT_TRUE(PushPower());
        ASSERT_EQ(CurPanelMode, ModePowerOff);
        // Drops the commands of the start and of the switching off, so that the comparison sees
        // just what the case sent.
        rx(1).ClearLog();
        c.run();
        EXPECT_EQ(Kinds(Sent()), c.sent);
        EXPECT_EQ(CurPanelMode, ModePowerOff);
        EXPECT_FALSE(rx(1).power);
        EXPECT_TRUE(messages.empty());
        // Taking the bench down and setting it up again gives the next case a fresh one. The pairs
        // stay balanced: the framework's own SetUp precedes the first case, and its TearDown
        // follows the SetUp made after the last.
        TearDown();
        SetUp();
    }
}

TEST_F(Transfers, SkipExportWritesTheWorkingListToTheStoreAndTheCommittedListToRam) {
    // The committed list and the working list hold different frequencies, so the checks can tell
    // which of them went to the store and which to the working blocks.
    StartPanel([](LastStatData& r) { r.SkipList[1] = {150'000'000, ModeNFM}; });
    WorkSkipList = {};
    WorkSkipList[1] = {162'000'000, ModeWFM};
    Export(TransferSkip);
    EXPECT_EQ(ExportResult, 0);
    EXPECT_EQ(rx(1).storedSkip[0].freq, 162'000'000);   // the working list
    EXPECT_EQ(rx(1).workingSkip[0].freq, 150'000'000);  // the committed list
    // The head "AW10", the frequency, the mode and the step digit make 4 + 9 + 2 + 2 = 17
    // characters.
    EXPECT_EQ(SentStarting("AW1")[0].substr(0, 17), "AW10F01620000M1S" + std::to_string(GetDefaultStepIndex(162'000'000, ModeWFM, DefaultBands)));
    // An empty entry of mode 0 goes out as frequency 0, mode 0, step 0.
    EXPECT_EQ(SentStarting("AW1")[9].substr(121, 13), "F00000000M0S0");
}

TEST_F(Transfers, SkipImportTakesTheReceiversOrderAndWritesTheCommittedListToRam) {
    StartPanel([](LastStatData& r) { r.SkipList[1] = {150'000'000, ModeNFM}; });
    rx(1).storedSkip[57] = {440'000'000, ModeAM, 0, 0};
    rx(1).storedSkip[3] = {900'000'000, ModeNFM, 0, 0};
    WorkSkipList = {};
    Import(TransferSkip);
    EXPECT_EQ(ImportResult, 0);
    // The receiver's index 57 becomes place 58, since the working list counts from 1. Nothing is
    // sorted or closed up: 440 MHz stays behind the 900 MHz at place 4.
    EXPECT_EQ(WorkSkipList[58].Freq, 440'000'000);
    EXPECT_EQ(WorkSkipList[58].Mode, ModeAM);
    EXPECT_EQ(WorkSkipList[4].Freq, 900'000'000);
    EXPECT_EQ(WorkSkipFileName, AppPath + QStringLiteral("Skip/received_data"));
    EXPECT_EQ(SentStarting("AW5").size(), 10u);
    EXPECT_EQ(rx(1).workingSkip[0].freq, 150'000'000);
}

TEST_F(Transfers, ServiceImportReadsEntriesUntilTheEnd) {
    StartPanel();
    rx(1).services[2] = {ServiceRange{153'000'000, 154'000'000, 0, 3}, ServiceRange{155'000'000, 0, 0, 2},
                         ServiceRange{158'000'000, 159'000'000, 2, 11}};
    CurServiceNo = 3;
    // Five old entries are longer than the three to be read, so the size check shows that the list
    // is replaced and not written over in part.
    ServiceEntries.assign(5, ServiceScanEntry{});
    Import(TransferService);
    EXPECT_EQ(ImportResult, 0);
    ASSERT_EQ(ServiceEntryCount, 3);
    ASSERT_EQ(ServiceEntries.size(), 3u);
    EXPECT_EQ(ServiceEntries[2].Upper, 159'000'000);
    EXPECT_EQ(ServiceEntries[2].StepIndex, 11);
    // The indexes follow the shape of the entries: the range at 0 leads to 2, the single frequency
    // at 2 leads to 3, the range at 3 leads to 5, and index 5 gets the end mark.
    EXPECT_EQ(SentStarting("AR3"), (std::vector<std::string>{"AR32000", "AR32002", "AR32003", "AR32005"}));
}

TEST_F(Transfers, AServiceWithoutEntriesGivesNoneAndAReceiverThatNeverEndsIsRefused) {
    StartPanel();
    // With no entries the first request is answered by the end mark. That is a success with a
    // count of 0, not a failure.
    rx(1).services[0].clear();
    CurServiceNo = 1;
    Import(TransferService);
    EXPECT_EQ(ImportResult, 0);
    EXPECT_EQ(ServiceEntryCount, 0);
    EXPECT_EQ(SentStarting("AR3").size(), 1u);

    rx(1).ClearLog();
    // Single frequencies move the index on by one, so 1200 of them would run past 999, the last
    // index of three digits. The job gives up after the 1000 requests for indexes 0 to 999 and
    // reports an error.
    rx(1).services[8].assign(1200, ServiceRange{162'400'000, 0, 0, 0});
    CurServiceNo = 9;
    Import(TransferService);
    EXPECT_EQ(ImportResult, -1);
    EXPECT_EQ(LinkErrorNo, ErrServiceEntries);
    EXPECT_EQ(SentStarting("AR3").size(), 1000u);
    EXPECT_EQ(ServiceEntryCount, 1000); // what was read stays
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
}

TEST_F(Transfers, AKindWithoutAJobLeavesTheResultFailed) {
    StartPanel();
    // Both results start as success, so the -1 must come from the banners themselves when the kind
    // matches no job.
    ExportResult = 0;
    ImportResult = 0;
    Export(2);
    Import(7);
    EXPECT_EQ(ExportResult, -1);
    EXPECT_EQ(ImportResult, -1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Transfers, TheBannerRunsItsJobOnceAndPausesTheMainTimersUntilItCloses) {
    StartPanel();
    QTimer* poll = PanelTimers().CtmrChkScannerStatus;
    poll->start();
    WorkMemPages = {};
    ExportKind = TransferMemory;
    frmSending banner;
    bool pausedAfterJob = true;
    // A timer of 0 ms fires once exec() runs the banner's event loop, so the lambda works on a
    // banner that is still open.
    QTimer::singleShot(0, &banner, [&] {
        // A second activation (after a failure box, say) does nothing.
        banner.FormActivate();
        banner.FormActivate();
        // This must be read while the banner is open, because closing it starts the main timers
        // again, as the check after exec() shows.
        pausedAfterJob = !poll->isActive() && banner.CtmrPassEvents->isActive();
    });
    banner.exec();
    EXPECT_TRUE(pausedAfterJob);
    // Ten commands are one export of the bank; a second run of the job would have made twenty.
    EXPECT_EQ(SentStarting("AW0").size(), 10u);
    EXPECT_TRUE(poll->isActive());
    EXPECT_EQ(banner.windowTitle(), QStringLiteral("Exporting"));
}

} // namespace
