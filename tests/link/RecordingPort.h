// Test port for the link: the emulated receiver behind a device that records the line switches
// and write sizes the link makes, and can make chosen port operations fail.
#pragma once

#include "emulator/EmulatorPort.h"
#include "emulator/Receiver.h"
#include "link/CommPort.h"
#include "platform/clock/Clock.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace testport {

// What the link did to the port, in order: "RTS1", "RTS0", "DTR1", "DTR0", "W<bytes>".
struct Record {
    std::vector<std::string> events;
    std::vector<std::size_t> writes;
    bool failRead = false, failWrite = false, failModem = false, failLines = false, failErrors = false,
         failQueue = false;
    long reads = 0, modemLooks = 0; // calls of Read and GetModemStatus
    // CTS reads on from the next rise of DTR (a receiver that never ends its status handshake).
    bool ctsHeldAfterDtr = false;
    bool dtrRose = false;
    void HoldCtsAfterNextDtrRise() {
        ctsHeldAfterDtr = true;
        dtrRose = false;
    }
    void Clear() {
        events.clear();
        writes.clear();
        reads = modemLooks = 0;
    }
    bool Saw(const std::string& event) const {
        for (const auto& e : events)
            if (e == event)
                return true;
        return false;
    }
};

class RecordingPort : public platform::serial::Device {
public:
    RecordingPort(std::shared_ptr<emulator::Receiver> receiver, std::shared_ptr<Record> record)
        : inner_(std::move(receiver)), record_(std::move(record)) {}

    bool SetQueueSizes(std::size_t in, std::size_t out) override { return inner_.SetQueueSizes(in, out); }
    bool Configure(const platform::serial::LineSettings& s) override { return inner_.Configure(s); }
    bool SetNonBlockingTimeouts() override { return inner_.SetNonBlockingTimeouts(); }
    long Read(char* buffer, std::size_t max) override {
        ++record_->reads;
        return record_->failRead ? -1 : inner_.Read(buffer, max);
    }
    long Write(const char* data, std::size_t size) override {
        if (record_->failWrite)
            return -1;
        record_->events.push_back("W" + std::to_string(size));
        record_->writes.push_back(size);
        return inner_.Write(data, size);
    }
    bool GetModemStatus(std::uint32_t& bits) override {
        ++record_->modemLooks;
        if (record_->failModem || !inner_.GetModemStatus(bits))
            return false;
        if (record_->ctsHeldAfterDtr && record_->dtrRose)
            bits |= platform::serial::ModemCtsOn;
        return true;
    }
    bool SetRts(bool on) override {
        if (record_->failLines)
            return false;
        record_->events.push_back(on ? "RTS1" : "RTS0");
        return inner_.SetRts(on);
    }
    bool SetDtr(bool on) override {
        if (record_->failLines)
            return false;
        record_->events.push_back(on ? "DTR1" : "DTR0");
        record_->dtrRose = on;
        return inner_.SetDtr(on);
    }
    bool TakeErrors(std::uint32_t& mask) override { return !record_->failErrors && inner_.TakeErrors(mask); }
    bool InQueueCount(std::uint32_t& count) override { return !record_->failQueue && inner_.InQueueCount(count); }
    void WaitForInput(std::uint64_t microseconds) override { inner_.WaitForInput(microseconds); }
    void WaitForModemChange(std::uint64_t microseconds) override { inner_.WaitForModemChange(microseconds); }
    bool Close() override { return inner_.Close(); }

private:
    emulator::EmulatorPort inner_;
    std::shared_ptr<Record> record_;
};

// Opens COM1 on a fresh emulated receiver behind a RecordingPort and brings the lines to rest
// (DTR on, RTS off) as the start-up dialogue does. The manual clock runs the waits instantly.
struct Bench {
    std::shared_ptr<emulator::Receiver> receiver = std::make_shared<emulator::Receiver>();
    std::shared_ptr<Record> record = std::make_shared<Record>();

    explicit Bench(bool manualClock = true) {
        if (manualClock)
            platform::clock::SetManual(true);
        setenv("TARNVALE_COM1", "emulator", 1);
        auto r = receiver;
        auto rec = record;
        platform::serial::SetEmulatorFactory([r, rec](const std::string&) -> std::unique_ptr<platform::serial::Device> {
            return std::make_unique<RecordingPort>(r, rec);
        });
        opened = OpenCommPort(1) == 0 && SetCommParams(QStringLiteral("9600,e,8,2")) == 0 &&
                 SetDTRLine(SETDTR) == 0 && SetRTSLine(CLRRTS) == 0;
        record->Clear();
    }
    ~Bench() {
        CloseCommPort();
        platform::serial::SetEmulatorFactory(nullptr);
        platform::clock::Reset();
    }
    bool opened = false;
};

} // namespace testport
