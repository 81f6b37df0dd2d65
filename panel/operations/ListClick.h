// A click on a row of the panel's list in a scan mode: selecting or deselecting the page, band or
// service that the scan covers.
#pragma once

class frmMain;

// Row index 1 to 20. Deselecting the entry being scanned moves the scan on to the next one; the
// only selected entry stays selected. False only when that move failed.
bool DoClickNoTitle(frmMain& f, int index);
