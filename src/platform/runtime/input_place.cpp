#include "platform/runtime/input_place.h"

#include <QApplication>
#include <QInputMethod>

namespace {

// Qt tells the input method where the field with the keyboard stands as the field takes the keyboard and as it moves
// or is resized itself, but not as what holds it moves: a list above the form folding away as the form is filled, or
// the form's own area scrolling. The candidates of a word being typed then stood where the field had been.
class FieldPlace final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType())
            if (const QWidget* field = QApplication::focusWidget();
                field && field != watched && static_cast<QWidget*>(watched)->isAncestorOf(field))
                tell(*field);
        return false;
    }

    // As Qt tells it for the field itself.
    static void tell(const QWidget& field) {
        const QPoint corner = field.mapTo(field.window(), QPoint());
        const QTransform at = QTransform::fromTranslate(corner.x(), corner.y());
        QInputMethod* method = QGuiApplication::inputMethod();
        if (method->inputItemTransform() == at)
            return;
        method->setInputItemTransform(at);
        method->setInputItemRectangle(field.rect());
        method->update(Qt::ImCursorRectangle | Qt::ImAnchorRectangle | Qt::ImInputItemClipRectangle);
    }
};

} // namespace

void keep_candidates_beside_the_field() {
    static const bool watching = [] {
        qApp->installEventFilter(new FieldPlace(qApp));
        return true;
    }();
    (void)watching;
}
