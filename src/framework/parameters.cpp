#include "framework/parameters.h"

Door& Door::s(std::size_t place, bool& field, const QString& yes, const QString& no) {
    if (written_)
        written_->s.set(place, field ? yes : no);
    else
        field = given_->s[place] == yes;
    return *this;
}

Door& Door::d(std::size_t place, int& field) {
    if (written_)
        written_->d.set(place, Decimal(field));
    else
        field = static_cast<int>(given_->d[place].to_integer());
    return *this;
}

Door& Door::d(std::size_t place, bool& field) {
    if (written_)
        written_->d.set(place, Decimal(field ? 1 : 0));
    else
        field = !given_->d[place].is_zero();
    return *this;
}

Door& Door::where(Sql& field) {
    if (written_)
        written_->where = field;
    else
        field = given_->where;
    return *this;
}
