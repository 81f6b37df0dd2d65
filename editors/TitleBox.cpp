// Title boxes that hold only what the stored files can.
#include "editors/TitleBox.h"

#include "link/Types.h"
#include "platform/text/Cp1252.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class StoredTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString held = platform::text::FromCp1252(platform::text::ToCp1252(input));
        // A pasted line end would end the title's line in a list file.
        for (QChar& c : held)
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        if (held != input) {
            // One character of the held text per character typed (outside the BMP that is two
            // units of the input): the cursor stays behind the same character.
            pos = static_cast<int>(platform::text::ToCp1252(input.left(pos)).size());
            input = held;
        }
        return Acceptable;
    }
};

} // namespace

void SetUpTitleBox(QLineEdit* box) {
    box->setMaxLength(TitleLength);
    box->setValidator(new StoredTextValidator(box));
}
