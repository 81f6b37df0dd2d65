// The emulator behind the serial platform: a port named `emulator` attaches the receiver of that
// port, exclusively, and the receiver keeps its state between opens.
#include "emulator/Install.h"
#include "platform/clock/Clock.h"
#include "platform/serial/LineSettings.h"
#include "platform/serial/SerialDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace serial = platform::serial;

namespace {

// Sends the greeting through a device opened by name and checks the receiver behind it through
// ReceiverOn. TARNVALE_COM2 has to be set before COM2 is opened, and the receivers are reset
// before and after a test because their state outlives the device.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clock::SetManual(true);
        emulator::ResetReceivers();
        emulator::Install();
        setenv("TARNVALE_COM2", "emulator", 1);
    }
    void TearDown() override {
        unsetenv("TARNVALE_COM2");
        emulator::ResetReceivers();
        platform::clock::Reset();
    }

    // "AC" through a device, by hand.
    static std::string Greet(serial::Device& port) {
        // RTS frames the command: a line sent without the handshake gets no answer.
        port.SetRts(true);
        port.Write("AC\r", 3);
        port.SetRts(false);
        char buffer[16];
        const long n = port.Read(buffer, sizeof buffer);
        // Zero or a negative count becomes empty text, so silence compares as ""; a reply keeps
        // its CR, as in "BT0\r".
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

    static bool Configure(serial::Device& port, const char* settings) {
        serial::LineSettings s;
        return serial::ParseLineSettings(settings, s) && port.Configure(s);
    }
};

TEST_F(InstallTest, PortAttachesItsReceiverExclusively) {
    auto port = serial::OpenDevice("COM2");
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(emulator::ReceiverOn(2).Attached());
    EXPECT_EQ(serial::OpenDevice("COM2"), nullptr);
    EXPECT_FALSE(emulator::ReceiverOn(3).Attached()); // another port, another receiver
    EXPECT_TRUE(port->Close());
    EXPECT_FALSE(emulator::ReceiverOn("COM2").Attached());
    // A second Close reports false, since the first already released the receiver.
    EXPECT_FALSE(port->Close());
    EXPECT_NE(serial::OpenDevice("COM2"), nullptr);
}

TEST_F(InstallTest, ReceiverKeepsItsStateUntilReset) {
    emulator::ReceiverOn(2).SetTestMode(true);
    {
        // The device is destroyed at the end of this block; were it still open, the next
        // OpenDevice would return null.
        auto port = serial::OpenDevice("COM2");
        ASSERT_NE(port, nullptr);
        ASSERT_TRUE(Configure(*port, "9600,e,8,2"));
        EXPECT_EQ(Greet(*port), "BT1\r");
    }
    {
        auto port = serial::OpenDevice("COM2");
        ASSERT_TRUE(Configure(*port, "9600,e,8,2"));
        EXPECT_EQ(Greet(*port), "BT1\r");
    }
    emulator::ResetReceivers();
    auto port = serial::OpenDevice("COM2");
    ASSERT_TRUE(Configure(*port, "9600,e,8,2"));
    EXPECT_EQ(Greet(*port), "BT0\r");
}

TEST_F(InstallTest, OtherFramingThanTheReceiversGetsNoAnswer) {
    auto port = serial::OpenDevice("COM2");
    ASSERT_NE(port, nullptr);
    // No parity and one stop bit: the same open port is silent now and answers once it is set to
    // 9600,e,8,2.
    ASSERT_TRUE(Configure(*port, "9600,n,8,1"));
    EXPECT_EQ(Greet(*port), "");
    ASSERT_TRUE(Configure(*port, "9600,e,8,2"));
    EXPECT_EQ(Greet(*port), "BT0\r");
}

} // namespace
