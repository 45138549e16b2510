// Work that must grow with what it is given and no faster, timed: the tests count it, and these take its time.

#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "platform/datawindow/definition.h"
#include "system/templates/design_surface.h"
#include "system/templates/layout_edits.h"

#include <QApplication>
#include <QMouseEvent>

namespace bench {
namespace {

// A definition whose groups are a list of 100,000 columns, given once and then `given` again for each further group
// up to 4 MB: by aliases to the first, which stand for 40 billion nodes, or written out each time.
QString definition_of_groups(const QString& given) {
    QString by = "[c0";
    for (int i = 1; i < 100'000; ++i)
        by += QString(",c%1").arg(i);
    QString text = "d:\n  style: page\n  groups: [{by: &b " + by + "]}";
    const QString further = ",{by: " + (given.isEmpty() ? by + "]" : given) + "}";
    while (text.size() < 4'000'000)
        text += further;
    return text + "]\n";
}

// Reading it refused, or read, once.
double seconds_to_read(const QString& text) {
    return seconds_of([&] {
        try {
            Definition::parse(text);
        } catch (const Error&) {
        }
    });
}

// A page layout of the program's with `count` objects more, in the designer at the size of a desk's screen.
struct Designer {
    explicit Designer(int count) {
        Definition many = definition("d_ydsqs_standard");
        for (int i = 0; i < count; ++i)
            many.objects.push_back(
                {.name = QString("t_%1").arg(i), .at = {i % 120 * 1.0, i % 170 * 1.0, 5, 3}, .content = "·"});
        field = std::ranges::find_if(many.objects, is_field)->name;
        layout.set_definition(std::move(many));
        surface.emplace(layout);
        surface->resize(1000, 600);
        surface->show();
        settle();
    }

    // A field taken hold of, moved down by a key and shown there.
    void step() {
        const QRectF& place = surface->layout().object(field)->at;
        const QPoint at = surface->pixels_of(1, {place.center(), QSizeF()}).topLeft();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, surface->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(surface->viewport(), &click);
        }
        surface->select({field});
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&*surface, &down);
        settle();
    }

    QString field;
    DataStore layout;
    std::optional<DesignSurface> surface;
};

} // namespace

Figures proportions(Offices& offices) {
    // The anchor's list itself is read alike in both, so the aliases may cost no more than the letters that they save.
    const QString aliased = definition_of_groups("*b"), written = definition_of_groups({});
    const double refused = least_of(3, [&] { return seconds_to_read(aliased); });
    const double read = least_of(3, [&] { return seconds_to_read(written); });
    detail(QString("a definition of 4 MB: refused for its aliases %1, read written out %2").arg(ms(refused), ms(read)));

    offices.open(Size::small);
    Designer fewer(3'300), more(33'000);
    double step_of_fewer = INFINITY, step_of_more = INFINITY;
    for (int run = 0; run < 5; ++run) {
        step_of_fewer = std::min(step_of_fewer, seconds_of([&] { fewer.step(); }));
        step_of_more = std::min(step_of_more, seconds_of([&] { more.step(); }));
    }
    detail(QString("a step of the designer: %1 with 3,300 objects, %2 with 33,000")
               .arg(ms(step_of_fewer), ms(step_of_more)));
    return {refused / read, step_of_more / step_of_fewer / 10};
}

} // namespace bench
