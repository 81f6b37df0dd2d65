// Whether a point lies inside a front-panel button: the mask tests in a hot area's own pixels,
// inside where the mask picture is black.
#pragma once

bool IsInScanButton(int x, int y);
bool IsInMinusButton(int x, int y);
bool IsInPlusButton(int x, int y);
bool IsInSmallButton(int x, int y); // Priority, Skip and Delay
bool IsInPowerButton(int x, int y);
// The test of one button's hot area.
bool IsInButton(int button, int x, int y);
