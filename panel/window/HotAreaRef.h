// The panel's handle on one hot area: what it last set on it (Enabled, HintText), passed on to the
// control once one is attached; until then the values are only kept.
#pragma once

#include <QString>
#include <functional>
#include <utility>

class HotAreaRef {
public:
    using EnabledSetter = std::function<void(bool)>;
    using HintSetter = std::function<void(const QString&)>;

    // Connects the control; the values set so far are handed over at once.
    void Attach(EnabledSetter setEnabled, HintSetter setHint) {
        setEnabled_ = std::move(setEnabled);
        setHint_ = std::move(setHint);
        if (setEnabled_) setEnabled_(enabled_);
        if (setHint_) setHint_(hint_);
    }
    void Detach() {
        setEnabled_ = nullptr;
        setHint_ = nullptr;
    }
    bool IsAttached() const {
        return static_cast<bool>(setEnabled_) || static_cast<bool>(setHint_);
    }

    void SetEnabled(bool enabled) {
        enabled_ = enabled;
        if (setEnabled_) setEnabled_(enabled);
    }
    void SetHintText(const QString& hint) {
        hint_ = hint;
        if (setHint_) setHint_(hint);
    }
    bool Enabled() const { return enabled_; }
    const QString& HintText() const { return hint_; }

private:
    bool enabled_ = true; // a stored hot area starts enabled
    QString hint_;
    EnabledSetter setEnabled_;
    HintSetter setHint_;
};
