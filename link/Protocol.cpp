// The reply checks by command, and the status-line check by panel mode.
#include "link/Protocol.h"

#include "link/Debug.h"
#include "link/Globals.h"

#include <array>

namespace {

// Commands whose only good reply is "OK".
constexpr std::array<const char*, 10> PlainOkCommands = {"AA", "AD", "AE", "AF", "AI",
                                                         "AK", "AO", "AS", "AT", "AW"};

const QString Ok = QStringLiteral("OK");

bool IsPlainOkCommand(const QString& name) {
    for (const char* plain : PlainOkCommands)
        if (name == QLatin1String(plain))
            return true;
    return false;
}

// Characters counted from 1; positions past the end give a shorter (or empty) text.
QString Mid(const QString& text, int from, int count = -1) {
    return text.mid(from - 1, count);
}

constexpr ReplyCheck Pass{true, 0};
constexpr ReplyCheck Fail(int error) {
    return {false, error};
}

// Code wrong before length wrong.
ReplyCheck Expect(const QString& reply, const QString& head, int length) {
    // The order decides the error number: a reply with both a wrong head and a wrong length
    // reports ErrReplyCode.
    if (!reply.startsWith(head))
        return Fail(ErrReplyCode);
    if (reply.size() != length)
        return Fail(ErrReplyLength);
    return Pass;
}

ReplyCheck ExpectOk(const QString& reply) {
    // The whole text is compared, so "OK" with anything after it is ErrReplyCode, not
    // ErrReplyLength.
    return reply == Ok ? Pass : Fail(ErrReplyCode);
}

// Leaves a failed check's error number in LinkErrorNo and traces it under the checker's name.
bool Applied(const ReplyCheck& check, const char* checker) {
    if (check.Ok)
        return true;
    // Error 0 must not overwrite LinkErrorNo. The trace below then shows whatever number was
    // already there.
    if (check.Error != 0)
        LinkErrorNo = check.Error;
    DebugPrint(QStringLiteral("%1 error : errorno = %2").arg(QLatin1String(checker)).arg(LinkErrorNo), 2);
    return false;
}

bool IsOneOf(const QString& line, std::initializer_list<const char*> lines) {
    for (const char* l : lines)
        if (line == QLatin1String(l))
            return true;
    return false;
}

// "AJ" commands by their characters 3 and 4: the reply's head and length; an empty head is "OK".
struct AjRow {
    // CheckAjReply takes length 0 as the sign of an "OK" row and does not look at head there, so a
    // row with a head needs its real length.
    const char* code;
    const char* head;
    int length;
};
// The lengths follow from the items: "BC" and an 11-character frequency item make 13, "BW40" and
// ten such items make 114, and the two together make 127.
constexpr std::array<AjRow, 8> AjTable = {{
    {"00", "BCP", 5},
    {"01", "", 0},
    {"10", "BCF", 13},
    {"11", "", 0},
    {"20", "BCF", 13},
    {"21", "BSL", 22},
    {"30", "BCF", 127},
    {"31", "BW40F", 114},
}};

} // namespace

ReplyCheck CheckAjReply(const QString& cmd, const QString& reply) {
    const QString code = Mid(cmd, 3, 2);
    for (const AjRow& row : AjTable) {
        if (code != QLatin1String(row.code))
            continue;
        if (row.length == 0)
            return ExpectOk(reply);
        // The intelligent scan's stop reply carries the intelligent memory after the frequency.
        if (code == QLatin1String("30") && Mid(reply, 14, 5) != QLatin1String("BW40F"))
            return Fail(ErrReplyCode);
        return Expect(reply, QLatin1String(row.head), row.length);
    }
    // A command whose code is not in the table fails whatever the reply was, so a new "AJ" command
    // needs its row first.
    return Fail(ErrReplyCode);
}

ReplyCheck CheckArReply(const QString& cmd, const QString& reply) {
    // The reply repeats the command's characters 3 and 4: "AR05" must be answered with "BW05".
    // This catches a reply that belongs to another page or block.
    const QString echo = QStringLiteral("BW") + Mid(cmd, 3, 2);
    const QString kind = Mid(cmd, 3, 1);
    // 394 is the four-character head and 30 channel items of 13.
    if (kind == QLatin1String("0"))
        return Expect(reply, echo, 394);
    // 114 is the head and 10 items of 11.
    if (kind == QLatin1String("1"))
        return Expect(reply, echo, 114);
    if (kind == QLatin1String("3")) {
        if (reply == QLatin1String("BF"))
            return Pass;
        // The one-frequency form has 4 + 9 + 2 + 2 = 17 characters, and "U" with eight more digits
        // makes 26. A reply too short to have character 14 is measured against 26 and fails on
        // length.
        return Expect(reply, echo, Mid(reply, 14, 1) == QLatin1String("M") ? 17 : 26);
    }
    if (kind == QLatin1String("4"))
        return Expect(reply, QStringLiteral("BW40"), 114);
    return Pass; // never sent by the program
}

ReplyCheck CheckStatusLine(const QString& line, int mode, bool skipTuneOn) {
    // This comes before the mode because a skip frequency being listened to changes the form of
    // the status: even "BR" or "BO", good in a scan mode, is refused here.
    if (skipTuneOn)
        return Expect(line, QStringLiteral("BCF"), 13);
    switch (mode) {
    case ModeMemScanRun:
    case ModeMemScanPause:
        return IsOneOf(line, {"BR", "BO", "BE"}) ? Pass : Expect(line, QStringLiteral("BPP"), 5);
    case ModePrgScanRun:
    case ModePrgScanPause:
    case ModeServScanRun:
    case ModeServScanPause: {
        // The band indicator prefix "BI" and its digit come before the status proper.
        const QString status = line.startsWith(QLatin1String("BI")) ? Mid(line, 4) : line;
        // "BI5BR" is judged as "BR". The indicator digit is not checked here, and "BI5" alone
        // leaves an empty status, which fails with ErrReplyCode.
        return IsOneOf(status, {"BR", "BO", "BE"}) ? Pass : Expect(status, QStringLiteral("BPF"), 13);
    }
    case ModeIntelScanRun:
    case ModeIntelScanPause:
        // "BE" is missing from this list, unlike the other scans, so it ends as ErrReplyCode.
        return IsOneOf(line, {"BR", "BO"}) ? Pass : Expect(line, QStringLiteral("BPF"), 13);
    case ModeDirectTune:
    case ModeMemoryTune:
    case ModeIntelMemTune:
        return line == QLatin1String("BO") ? Pass : Expect(line, QStringLiteral("BCF"), 13);
    default:
        // In the remaining modes no form is laid down and any line passes.
        return Pass;
    }
}

ReplyCheck CheckApReply(const QString& cmd, const QString& reply, int mode) {
    if (cmd == QLatin1String("AP1"))
        return ExpectOk(reply);
    if (cmd == QLatin1String("AP0")) {
        // ReadStopPosition makes the same choice between channel and frequency, so a change to the
        // modes here must be made there too. In ModePowerOff, where TempPowerOff sends "AP0", the
        // frequency form is due.
        const bool memScan = mode == ModeMemScanRun || mode == ModeMemScanPause;
        return memScan ? Expect(reply, QStringLiteral("BCP"), 5) : Expect(reply, QStringLiteral("BCF"), 13);
    }
    return Pass;
}

// Unlike CheckRcvCmd this reads no shared state and leaves LinkErrorNo alone. The two dispatch on
// the same command names and have to be kept in step.
ReplyCheck CheckReply(const QString& cmd, const QString& reply, int mode, bool skipTuneOn) {
    const QString name = cmd.left(2);
    if (IsPlainOkCommand(name))
        return {reply == Ok, 0};
    if (name == QLatin1String("AC"))
        return {reply == QLatin1String("BT0") || reply == QLatin1String("BT1"), 0};
    if (name == QLatin1String("AH"))
        return CheckStatusLine(reply, mode, skipTuneOn);
    if (name == QLatin1String("AJ"))
        return CheckAjReply(cmd, reply);
    if (name == QLatin1String("AP"))
        return CheckApReply(cmd, reply, mode);
    if (name == QLatin1String("AR"))
        return CheckArReply(cmd, reply);
    // An unknown command name fails, even with the reply "OK".
    return {false, 0};
}

bool CheckRcvCmd_AJ(const QString& cmd, const QString& reply) {
    return Applied(CheckAjReply(cmd, reply), "CheckRcvCmd_AJ");
}

bool CheckRcvCmd_AP(const QString& cmd, const QString& reply) {
    return Applied(CheckApReply(cmd, reply, CurPanelMode), "CheckRcvCmd_AP");
}

bool CheckRcvCmd_AR(const QString& cmd, const QString& reply) {
    return Applied(CheckArReply(cmd, reply), "CheckRcvCmd_AR");
}

bool CheckRcvCmd_AH(const QString& line, int mode) {
    DebugPrint(QStringLiteral("CheckRcvCmd_AH()"), 0);
    // The mode comes from the caller, but SkipTuneOn is read from the shared state and takes
    // precedence over it.
    const ReplyCheck check = CheckStatusLine(line, mode, SkipTuneOn);
    if (check.Ok)
        return true;
    if (check.Error != 0)
        LinkErrorNo = check.Error;
    DebugPrint(QStringLiteral("CheckRcvCmd_AH error: errno = %1").arg(LinkErrorNo), 0);
    return false;
}
bool CheckRcvCmd(const QString& cmd, const QString& reply) {
    const QString name = cmd.left(2);
    bool ok = false;
    if (IsPlainOkCommand(name)) {
        // A refused "OK" or "BT" comparison sets no error number, so the result can be false while
        // LinkErrorNo is 0.
        ok = reply == Ok;
    } else if (name == QLatin1String("AC")) {
        ok = reply == QLatin1String("BT0") || reply == QLatin1String("BT1");
    } else if (name == QLatin1String("AH")) {
        // "AH" is a label for status lines here: GetScannerStatus passes it without sending it to
        // the receiver.
        ok = CheckRcvCmd_AH(reply, CurPanelMode);
    } else if (name == QLatin1String("AJ")) {
        ok = CheckRcvCmd_AJ(cmd, reply);
    } else if (name == QLatin1String("AP")) {
        ok = CheckRcvCmd_AP(cmd, reply);
    } else if (name == QLatin1String("AR")) {
        ok = CheckRcvCmd_AR(cmd, reply);
    }
    // An unknown command name matches no branch and arrives here with ok still false.
    if (!ok)
        DebugPrint(QStringLiteral("Abnormal Receive Command: Send Command=") + cmd +
                       QStringLiteral(", Receive Command=") + reply,
                   2);
    return ok;
}
