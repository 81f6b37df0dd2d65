// The splash picture, drawn by code: the receiver's front on a dark ground with the program's
// name; its lower left stays dark for the grey start-up messages written over it.
#pragma once

#include <QPixmap>

namespace programart {

inline constexpr int SplashWidth = 400;  // 6000 twips
inline constexpr int SplashHeight = 225; // 3375 twips

// Drawn once.
const QPixmap& SplashPicture();

} // namespace programart
