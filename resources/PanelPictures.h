// Every picture of the front panel and its picture holders, drawn by code on first use and kept.
#pragma once

#include <QImage>
#include <QPixmap>

// Indices follow the picture holders: patterns 1 to 4, frames 1 to 15, mode titles 1 to 11.
// An index outside its range gives an empty (null) picture. All pictures are drawn once, on first
// use, and then kept for the program's life; DrawAll draws everything ahead (at start-up).
namespace panelpictures {

constexpr int PatternCount = 4;
constexpr int ScanFrameCount = 15;
constexpr int ModeTitleCount = 11;

// Background index of the main picture list.
enum Background : int {
    BackPattern1 = 1, // 1..4: the panel in display patterns 1 to 4
    BackPattern2 = 2,
    BackPattern3 = 3,
    BackPattern4 = 4,
    BackNoScanner = 5, // empty display, plate "Disconnected With Receiver"
    BackPowerOff = 6,  // empty display, plate "Receiver Power Is Off"
};

// 599 x 411.
const QPixmap& MainPicture(int background);

// 230 x 32: the word SCANNING under a light that moves from frame to frame.
const QPixmap& ScanningFrame(int pattern, int frame);

// 474 x 21; mode m (3 to 13) shows title m - 2: MEMORY SCAN-RUN, MEMORY SCAN-PAUSE,
// PROGRAMMABLE SCAN-RUN, PROGRAMMABLE SCAN-PAUSE, SERVICE SCAN-RUN, SERVICE SCAN-PAUSE,
// INTELLIGENT MEMORY SCAN-RUN, INTELLIGENT MEMORY SCAN-PAUSE, DIRECT TUNE, PRESET TUNE,
// INTELLIGENT MEMORY TUNE.
const QPixmap& ModeTitle(int index);

const QPixmap& IndicaterFrame(int pattern); // 120 x 12 indicator scale
const QPixmap& Indicater(int pattern);      // 6 x 10 indicator mark
const QPixmap& SkipMark(int pattern);       // 34 x 12, the word SKIP
const QPixmap& DelayMark(int pattern);      // 48 x 11, the word DELAY
const QPixmap& NumberTitle(int pattern);    // 69 x 10 (69 x 9 in patterns 3 and 4): No. and TITLE
const QPixmap& PauseIconUss(int pattern);   // 134 x 41, Pause Time, until the signal stops
const QPixmap& PauseIcon5Sec(int pattern);  // 134 x 41, Pause Time, five seconds

// The seventeen pictures of the seven front-panel buttons, named as in the picture holder. Each is
// the size of its image control; the button's face covers exactly its hot area's region (right
// and bottom polygon edges outside) with a dark rim just around it, and everything beyond the rim
// is transparent, so the body of the background shows through.
enum class ButtonPic : int {
    Start,              // Scan released in a tune mode, lettered START; 51 x 51
    StartDown,          // pressed
    Stop,               // Scan released in a scan mode, lettered STOP
    StopDown,           // pressed
    ScanDisable,        // blank grey
    Minus,              // 44 x 28
    MinusDown,
    MinusDisable,
    Plus,               // 43 x 28
    PlusDown,
    PlusDisable,
    SmallButton,        // grey pill for Priority, Skip and Delay; 35 x 18
    SmallButtonDown,
    DisabledSmallButton,
    Power,              // green pill; 33 x 16
    PowerDown,
    DisabledPowerButton,
};
constexpr int ButtonPicCount = 17;
const QPixmap& ButtonPicture(ButtonPic which);

// The four scan-kind buttons of the top row and their three looks; 68 x 19 each.
enum class ScanKind : int { MemScan, ProgScan, ServScan, IntelScan };
enum class ScanLook : int {
    Normal,   // black text on grey
    Select,   // black text on light blue
    Disabled, // grey text on grey
};
const QPixmap& ScanKindPicture(ScanKind kind, ScanLook look);

// The black-and-white mask pictures of the buttons: black (0) inside, white outside, read at the
// hot area's own pixels. Each is its shape painted with its outline; the shared small-button mask
// is the silhouette of the 35 x 18 small-button picture. Format_Mono, colour table {black, white}.
enum class Mask : int {
    ScanBkWh,     // 39 x 39
    MinusBkwh,    // 39 x 18
    PlusBkwh,     // 40 x 18
    SmallBtnBkWh, // 35 x 18, shared by Priority, Skip and Delay
    PowerBkWh,    // 33 x 16
};
constexpr int MaskCount = 5;
const QImage& MaskPicture(Mask which);

// True when (x, y) in the mask's own pixels is black; false outside the picture.
bool IsInMask(Mask which, int x, int y);

// Draws every picture now, so that none is drawn later while the panel is in use.
void DrawAll();

} // namespace panelpictures
