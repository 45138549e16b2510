#include "platform/views/editors/editor.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>

namespace {

// A check box that carries its column's label. Read-only, it stays legible and just does not react.
class CheckEditor final : public QCheckBox, public Editor {
public:
    CheckEditor(DataWindow& host, const ColumnDef& column) : Editor(this, host, column, false) {
        setMinimumHeight(line_height(this));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(this, &QCheckBox::clicked, this, [this] { on_picked(); });
    }

    bool pending() const override { return editable_ && isChecked() != is_ticked(column_, held_); }
    Value value() const override { return isChecked() ? column_.check->first : column_.check->second; }

protected:
    void load() override {
        setText(column_.label);
        setChecked(is_ticked(column_, held_));
    }
    bool hitButton(const QPoint& point) const override { return editable_ && rect().contains(point); }
    void nextCheckState() override {
        if (editable_)
            QCheckBox::nextCheckState();
    }
};

// A code table as a row of radio buttons; the arrow keys choose among them.
class RadioEditor final : public QWidget, public Editor {
public:
    RadioEditor(DataWindow& host, const ColumnDef& column) : Editor(this, host, column, false) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins({});
        row->setSpacing(radio_spacing);
        for (int place = 0; const auto& entry : column.values) {
            auto* button = new QRadioButton(entry.second);
            button->setFocusPolicy(Qt::NoFocus);
            buttons_.addButton(button, place++);
            row->addWidget(button);
        }
        setMinimumHeight(line_height(this));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(&buttons_, &QButtonGroup::idClicked, this, [this] { editable_ ? on_picked() : load(); });
    }

    bool pending() const override { return editable_ && buttons_.checkedId() != held_place(); }
    Value value() const override { return column_.values.at(buttons_.checkedId()).first; }

protected:
    void load() override {
        buttons_.setExclusive(false);
        for (QAbstractButton* button : buttons_.buttons()) {
            button->setChecked(buttons_.id(button) == held_place());
            button->setAttribute(Qt::WA_TransparentForMouseEvents, !editable_);
        }
        buttons_.setExclusive(true);
        update();
    }

    void keyPressEvent(QKeyEvent* key) override {
        const int count = static_cast<int>(column_.values.size());
        const bool back = key->key() == Qt::Key_Left;
        if (!editable_ || count == 0 || !(back || key->key() == Qt::Key_Right || key->key() == Qt::Key_Space))
            return key->ignore();
        const int place = buttons_.checkedId();
        buttons_.button(place < 0 ? 0 : (place + (back ? count - 1 : 1)) % count)->click();
    }

    void paintEvent(QPaintEvent*) override {
        if (!hasFocus() || !editable_)
            return;
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.state |= QStyle::State_KeyboardFocusChange;
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }

private:
    int held_place() const { return radio_place(column_, held_); }

    QButtonGroup buttons_;
};

} // namespace

int radio_place(const ColumnDef& column, const Value& value) {
    for (int place = 0; const auto& entry : column.values) {
        if (!value.is_null() && value == entry.first.as(value.type()))
            return place;
        ++place;
    }
    return -1;
}

Editor* make_check_editor(DataWindow& host, const ColumnDef& column) {
    return new CheckEditor(host, column);
}

Editor* make_radio_editor(DataWindow& host, const ColumnDef& column) {
    return new RadioEditor(host, column);
}
