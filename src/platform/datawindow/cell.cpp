#include "platform/datawindow/cell.h"

PackedCell::PackedCell(const Value& value) {
    if (value.type() == Type::datetime)
        *this = PackedCell(*value.datetime());
    else if (!value.is_null())
        *this = PackedCell(value.text().toStdString(), value.type() == Type::text ? Kind::text : Kind::digits);
}

PackedCell::PackedCell(std::string_view characters, Kind kind) : kind_(kind) {
    char* place = bytes_.data();
    if (characters.size() <= sizeof bytes_) {
        size_ = static_cast<std::uint8_t>(characters.size());
    } else {
        place = new char[characters.size()];
        size_ = on_heap;
        put(place);
        put(static_cast<std::uint32_t>(characters.size()), sizeof place);
    }
    characters.copy(place, characters.size());
}

PackedCell::PackedCell(const PackedCell& other) {
    if (other.size_ == on_heap) {
        *this = PackedCell(other.characters(), other.kind_);
    } else {
        bytes_ = other.bytes_;
        size_ = other.size_;
        kind_ = other.kind_;
    }
}

std::string_view PackedCell::characters() const {
    if (size_ == on_heap)
        return {get<char*>(), get<std::uint32_t>(sizeof(char*))};
    return {bytes_.data(), size_};
}

Value PackedCell::value() const {
    switch (kind_) {
    case Kind::null: return null;
    case Kind::units: return Decimal::scaled(get<std::int64_t>(), size_);
    case Kind::moment: return DateTime::from_seconds(get<qint64>());
    case Kind::text:
    case Kind::digits: break;
    }
    QString text = QString::fromUtf8(characters().data(), std::ssize(characters()));
    return kind_ == Kind::text ? Value(std::move(text)) : Value(Decimal::parse(text));
}
