// What the standard colour and picture pages share: the object's properties of one type, a value
// for each kept on the page until Apply, and the "Property Name" list that picks the one shown.
#pragma once

#include "platform/com/PropertyPageBase.h"
#include "platform/com/StandardPages.h"
#include "platform/com/TypeLib.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace platform::com {

template <class Value> class StandardPage : public PropertyPageBase {
public:
    HRESULT Activate(QWidget* parent) override {
        const HRESULT hr = PropertyPageBase::Activate(parent);
        ShowProperty(); // the values are read once the controls are made
        return hr;
    }

protected:
    StandardPage(const Clsid& clsid, const QString& caption)
        : PropertyPageBase(clsid, {caption, QString(), 0}, PlatformObjectCount()) {}

    // Shows the chosen property's value.
    virtual void ShowProperty() = 0;

    // Names the page and takes the object's properties whose type isType accepts, with no values
    // yet; returns the page's grid, whose first row holds the "Property Name" list over span columns.
    QGridLayout* SetUpPage(QWidget* page, const QString& name, const std::function<bool(const QString&)>& isType,
                           int span) {
        page->setObjectName(name);
        properties_ = PropertiesOfType(FirstObject(), isType);
        values_.clear();
        auto* grid = new QGridLayout(page);
        QLabel* namesLabel = nullptr;
        names_ = MakePropertyNameList(page, properties_, namesLabel);
        grid->addWidget(namesLabel, 0, 0);
        grid->addWidget(names_, 0, 1, 1, span);
        QObject::connect(names_, &QComboBox::currentIndexChanged, page, [this] { ShowProperty(); });
        return grid;
    }

    // The list and the page's controls work only when the object has a property of the type.
    void EnableForProperties(std::initializer_list<QWidget*> controls) {
        const bool any = !properties_.empty();
        names_->setEnabled(any);
        for (QWidget* w : controls)
            w->setEnabled(any);
    }

    DispId Current() const { return ChosenProperty(names_); }

    std::vector<MemberInfo> properties_;
    std::map<DispId, Value> values_;
    QComboBox* names_ = nullptr;
};

} // namespace platform::com
