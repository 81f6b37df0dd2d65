// The text boxes in which a page, channel or band title is typed.
#pragma once

class QLineEdit;

// At most TitleLength characters, and only what the record and the list files can hold: a
// character their code page lacks is shown as the "?" it would be stored as, and a pasted line end
// as a blank, so that what is typed is what is saved and read back.
void SetUpTitleBox(QLineEdit* box);
