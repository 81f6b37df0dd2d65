// The default bands, built at start-up.
#include "link/Tables.h"

#include "link/Globals.h"

#include <array>

namespace {

// Turns a constant table of rows in MHz into the band table in Hz that the shared DefaultBands
// holds. DefaultBandTable builds a fresh table, and InitBandData assigns it over DefaultBands as a
// whole, so a row changed earlier through SetDefaultBand is lost when InitBandData runs again.
// Both ways of filling a row go through StoreBand, which cuts the title.
struct BandRow {
    const char* Title;
    double LowerMHz;
    double UpperMHz;
    I2 StepIndex;
    I2 Mode;
};

// Rows 1 to 17 tile 25 to 1300 MHz without gaps; 18 to 20 are further programmable defaults.
constexpr std::array<BandRow, ProgramBandCount> BandRows{{
    {"Band1", 25, 29, 0, ModeAM},
    {"Band2", 29, 54, 0, ModeNFM},
    {"Band3", 54, 72, 4, ModeWFM},
    {"Band4", 72, 76, 0, ModeNFM},
    {"Band5", 76, 88, 4, ModeWFM},
    {"Band6", 88, 108, 5, ModeWFM},
    {"Band7", 108, 137, 2, ModeAM},
    {"Band8", 137, 148, 0, ModeNFM},
    {"Band9", 148, 174, 0, ModeNFM},
    {"Band10", 174, 216, 4, ModeWFM},
    {"Band11", 216, 225, 0, ModeNFM},
    {"Band12", 225, 400, 2, ModeAM},
    {"Band13", 400, 470, 2, ModeNFM},
    {"Band14", 470, 512, 2, ModeNFM},
    {"Band15", 512, 806, 4, ModeWFM},
    {"Band16", 806, 1000, 2, ModeNFM},
    {"Band17", 1000, 1300, 2, ModeNFM},
    {"Amateur_band1", 50, 54, 0, ModeNFM},
    {"Amateur_band2", 144, 148, 0, ModeNFM},
    {"Amateur_band3", 420, 450, 0, ModeNFM},
}};

// The title is kept to its stored 20 characters: anything longer would not survive a write.
void StoreBand(ProgramBand& band, double lower, double upper, I2 stepIndex, I2 mode,
               const QString& title) {
    band.Lower = lower;
    band.Upper = upper;
    band.StepIndex = stepIndex;
    band.Mode = mode;
    band.Title = title.left(TitleLength);
}

} // namespace

void SetDefaultBand(int n, double lower, double upper, I2 stepIndex, I2 mode, const QString& title) {
    // Row 0 exists in the table but is unused, so 0 is refused just as 21 is, and DefaultBands
    // stays unchanged.
    if (n < 1 || n > ProgramBandCount)
        return;
    StoreBand(DefaultBands[n], lower, upper, stepIndex, mode, title);
}

BandTable DefaultBandTable() {
    BandTable bands{};
    for (int n = 1; n <= ProgramBandCount; ++n) {
        // BandRows counts from 0 and the band table from 1, so "Band1" at index 0 lands in row 1.
        const BandRow& row = BandRows[n - 1];
        StoreBand(bands[n], row.LowerMHz * 1'000'000.0, row.UpperMHz * 1'000'000.0, row.StepIndex,
                  row.Mode, QString::fromLatin1(row.Title));
    }
    return bands;
}

void InitBandData() { DefaultBands = DefaultBandTable(); }
