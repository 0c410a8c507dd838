#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/Int2.h"
#include "platform/Json.h"
#include "platform/JsonRules.h"
#include "platform/JsonWriter.h"
#include "platform/Vec.h"

namespace rr {

// A stored record is described once, by a table of its members in stored order: the stored
// name, the member, its bounds and the save version it first appeared in. The kind of a member
// (whole number, fraction, flag, cell, vector, list, record, named map, one of a set of names)
// follows from the member's type. The table drives the direct writer, the JSON library's tree, the
// reader, the check of a saved field's bounds and the damaged-save tests, so a member is added in
// one row.
//
// A record's table is the function StoredMembers(RecordTag<Record>) beside the record, found by
// argument-dependent lookup, returning a std::tuple of StoredMember rows. A member held in a
// std::optional is written only once it is set, and a text without it leaves it unset. An
// enumeration is stored by the names its row gives with .OneOf.

template <typename R>
struct RecordTag {};

template <typename R>
concept TabledRecord = requires {
    StoredMembers(RecordTag<R>{});
};

// The kind of text a member holds.
enum class MemberKind { Whole, Fraction, Flag, Cell, Vector, List, Record, NamedMap, Name };

namespace stored_record_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<std::map<K, V>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// What a member's bounds apply to: the member itself, each element of a list, each entry of a
// map.
template <typename T>
struct BoundedOf {
    using type = T;
};
template <typename T>
struct BoundedOf<std::vector<T>> {
    using type = T;
};
template <typename K, typename V>
struct BoundedOf<std::map<K, V>> {
    using type = V;
};
template <typename T>
struct BoundedOf<std::optional<T>> {
    using type = T;
};

struct NoBound {
    friend constexpr bool operator==(NoBound, NoBound) { return true; }
};

// Bounds hold for numbers only; other kinds carry none.
template <typename T>
using BoundValue =
    std::conditional_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, T, NoBound>;

template <typename T>
constexpr MemberKind KindOf() {
    if constexpr (IsOptional<T>::value)
        return KindOf<typename T::value_type>();
    else if constexpr (std::is_same_v<T, bool>)
        return MemberKind::Flag;
    else if constexpr (std::is_enum_v<T>)
        return MemberKind::Name;
    else if constexpr (std::is_integral_v<T>)
        return MemberKind::Whole;
    else if constexpr (std::is_floating_point_v<T>)
        return MemberKind::Fraction;
    else if constexpr (std::is_same_v<T, Int2>)
        return MemberKind::Cell;
    else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>)
        return MemberKind::Vector;
    else if constexpr (IsVector<T>::value)
        return MemberKind::List;
    else if constexpr (IsMap<T>::value)
        return MemberKind::NamedMap;
    else
        return MemberKind::Record;
}

// The enumeration a row's names are of: a map's key, or the member itself when it is one.
template <typename T>
struct NamedBy {
    using type = std::conditional_t<std::is_enum_v<T>, T, NoBound>;
};
template <typename K, typename V>
struct NamedBy<std::map<K, V>> {
    using type = K;
};
template <typename T>
struct NamedBy<std::optional<T>> : NamedBy<T> {};

template <typename T>
struct MapKey {
    using type = NoBound;
};
template <typename K, typename V>
struct MapKey<std::map<K, V>> {
    using type = K;
};

// The value a record's constructor gives every member, which a member omitted at its default
// is compared with.
template <typename R>
const R& DefaultOf() {
    static const R kDefault{};
    return kDefault;
}

}  // namespace stored_record_detail

// The range a number must lie in.
template <typename T>
struct StoredRange {
    T min;
    T max;
};

// Where a member's range is checked.
enum class RangeCheck {
    // No range.
    None,
    // As the text is read: a value outside makes the text unreadable.
    OnRead,
    // Only on a field read from a save (FindOutOfBounds): level files share the record and have
    // ranges of their own, checked by the level validator.
    OnSave,
};

// One row of a record's table. Build it with Stored(name, &Record::member) and the modifiers.
template <typename R, typename T>
struct StoredMember {
    using Record = R;
    using Value = T;
    using Bounded = typename stored_record_detail::BoundedOf<T>::type;
    using Bound = stored_record_detail::BoundValue<Bounded>;
    using Key = typename stored_record_detail::MapKey<T>::type;
    using Names = typename stored_record_detail::NamedBy<T>::type;
    static constexpr MemberKind kKind = stored_record_detail::KindOf<T>();

    std::string_view name;
    T R::*member;
    // The save version whose texts first held the member; older texts lack it and read it as
    // the record's default.
    int since = 1;
    RangeCheck check = RangeCheck::None;
    Bound min{};
    Bound max{};
    // The most entries a list may hold; longer lists are refused before they are read.
    std::size_t maxCount = std::numeric_limits<std::size_t>::max();
    // A map keyed by an enumeration: the stored names of its keys, and the range of each key's
    // value. An enumeration: the names its values are stored as.
    std::conditional_t<std::is_same_v<Names, stored_record_detail::NoBound>, std::nullptr_t,
                       EnumNames<Names>>
        names{};
    StoredRange<Bound> (*rangeOf)(Key) = nullptr;
    // A text without the member is unreadable, rather than read as the record's default.
    bool required = false;
    // The member is left out of the text while it holds the record's default.
    bool omitAtDefault = false;

    // Checked as the text is read.
    constexpr StoredMember Within(Bound lo, Bound hi) const {
        StoredMember row = *this;
        row.check = RangeCheck::OnRead;
        row.min = lo;
        row.max = hi;
        return row;
    }
    // Checked on a field read from a save only.
    constexpr StoredMember SaveWithin(Bound lo, Bound hi) const {
        StoredMember row = Within(lo, hi);
        row.check = RangeCheck::OnSave;
        return row;
    }
    constexpr StoredMember AtMost(std::size_t count) const {
        StoredMember row = *this;
        row.maxCount = count;
        return row;
    }
    constexpr StoredMember Since(int version) const {
        StoredMember row = *this;
        row.since = version;
        return row;
    }
    // A text that lacks the member is unreadable: a member with no sound default, such as the
    // version a text was written in.
    constexpr StoredMember Required() const {
        StoredMember row = *this;
        row.required = true;
        return row;
    }
    // Written only while the member differs from the record's default, so that texts written
    // before the member stay the same until it is changed.
    constexpr StoredMember OmittedAtDefault() const {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>,
                      "only a number, a flag or a name is left out at its default");
        StoredMember row = *this;
        row.omitAtDefault = true;
        return row;
    }
    // An enumeration stored as one of these names; a text holding any other value is
    // unreadable.
    template <typename NameTable>
    constexpr StoredMember OneOf(const NameTable& valueNames) const {
        static_assert(kKind == MemberKind::Name, "only an enumeration is stored by name");
        StoredMember row = *this;
        row.names = EnumNames<Names>(valueNames);
        return row;
    }
    // The keys of an enum-keyed map by name, each with the range of its value, checked as the
    // text is read.
    template <typename Names>
    constexpr StoredMember Named(const Names& keyNames, StoredRange<Bound> (*range)(Key)) const {
        StoredMember row = *this;
        row.names = EnumNames<Key>(keyNames);
        row.rangeOf = range;
        row.check = RangeCheck::OnRead;
        return row;
    }
};

template <typename R, typename T>
constexpr StoredMember<R, T> Stored(std::string_view name, T R::*member) {
    return StoredMember<R, T>{name, member};
}

// The newest save version any member of R (or of a record R holds) appeared in.
template <TabledRecord R>
constexpr int RecordVersion();

namespace stored_record_detail {

template <typename T>
constexpr int VersionOfValue() {
    if constexpr (IsVector<T>::value)
        return VersionOfValue<typename T::value_type>();
    else if constexpr (IsSharedPtr<T>::value)
        return VersionOfValue<typename T::element_type>();
    else if constexpr (IsOptional<T>::value)
        return VersionOfValue<typename T::value_type>();
    else if constexpr (TabledRecord<T>)
        return RecordVersion<T>();
    else
        return 1;
}

template <typename F>
constexpr void ForEachRow(const auto& rows, F&& f) {
    std::apply([&](const auto&... row) { (f(row), ...); }, rows);
}

template <typename T>
void WriteValue(JsonWriter& w, const T& value);

// Whether the member has a stored form: it is set, it differs from the default where the row
// omits the default, and a value of an enumeration has a name.
template <typename Row>
bool IsWritten(const Row& row, const typename Row::Value& value) {
    using T = typename Row::Value;
    using R = typename Row::Record;
    if constexpr (IsOptional<T>::value) {
        if (!value)
            return false;
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if (row.omitAtDefault && value == DefaultOf<R>().*(row.member))
            return false;
    }
    if constexpr (Row::kKind == MemberKind::Name) {
        if constexpr (IsOptional<T>::value)
            return EnumToName(*value, row.names).has_value();
        else
            return EnumToName(value, row.names).has_value();
    }
    return true;
}

template <typename Row, typename V>
void WriteMember(JsonWriter& w, const Row& row, const V& value) {
    if constexpr (IsOptional<V>::value) {
        WriteMember(w, row, *value);
    } else if constexpr (Row::kKind == MemberKind::Name) {
        w.String(*EnumToName(value, row.names));
    } else if constexpr (Row::kKind == MemberKind::NamedMap) {
        w.BeginObject();
        for (const auto& [key, entry] : value) {
            if (const auto name = EnumToName(key, row.names)) {
                w.Key(*name);
                WriteValue(w, entry);
            }
        }
        w.EndObject();
    } else {
        WriteValue(w, value);
    }
}

template <typename T>
void WriteValue(JsonWriter& w, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        w.Int(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Number(value);
    } else if constexpr (std::is_same_v<T, Int2>) {
        w.Cell(value);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        w.Vector(value);
    } else if constexpr (IsVector<T>::value) {
        w.BeginArray();
        for (const auto& element : value)
            WriteValue(w, element);
        w.EndArray();
    } else if constexpr (IsSharedPtr<T>::value) {
        static const typename T::element_type kAbsent{};
        WriteValue(w, value ? *value : kAbsent);
    } else {
        static_assert(TabledRecord<T>, "a stored member of a kind the writer has no form for");
        w.BeginObject();
        ForEachRow(StoredMembers(RecordTag<T>{}), [&](const auto& row) {
            const auto& member = value.*(row.member);
            if (!IsWritten(row, member))
                return;
            w.Key(row.name);
            WriteMember(w, row, member);
        });
        w.EndObject();
    }
}

template <typename Row, typename T>
Json MemberToJson(const Row& row, const T& value) {
    if constexpr (IsOptional<T>::value) {
        return MemberToJson(row, *value);
    } else if constexpr (Row::kKind == MemberKind::Name) {
        return Json(std::string(*EnumToName(value, row.names)));
    } else if constexpr (Row::kKind == MemberKind::NamedMap) {
        return EnumMapToJson(value, row.names);
    } else if constexpr (IsSharedPtr<T>::value) {
        return value ? Json(*value) : Json(typename T::element_type{});
    } else {
        return Json(value);
    }
}

template <typename Row>
void CheckOnRead(const Row& row, std::string_view name, const typename Row::Bounded& value) {
    if constexpr (!std::is_same_v<typename Row::Bound, NoBound>) {
        if (row.check == RangeCheck::OnRead)
            RequireInRange(name, value, row.min, row.max);
    }
}

// The value of an enumeration stored as member, which must be one of the row's names.
template <typename Row>
typename Row::Names ValueOfName(const Json& member, const Row& row) {
    if (member.is_string()) {
        if (const auto value = EnumFromName<typename Row::Names>(
                member.template get_ref<const std::string&>(), row.names))
            return *value;
    }
    std::string expected;
    for (std::size_t i = 0; i < row.names.size(); ++i) {
        expected += i == 0 ? "" : (i + 1 == row.names.size() ? " or " : ", ");
        expected += fmt::format("\"{}\"", row.names[i].name);
    }
    throw JsonShapeError(std::string(row.name), "is " + member.dump() + ", expected " + expected);
}

template <typename Row>
void ReadRow(const Json& j, const Row& row, typename Row::Value& value) {
    using T = typename Row::Value;
    if (row.required && json_rules_detail::FindMember(j, row.name) == nullptr)
        throw JsonShapeError(std::string(row.name), "is missing");
    if constexpr (Row::kKind == MemberKind::Name) {
        if (const Json* member = json_rules_detail::FindMember(j, row.name))
            value = ValueOfName(*member, row);
    } else if constexpr (Row::kKind == MemberKind::NamedMap) {
        const Json* member = json_rules_detail::FindMember(j, row.name);
        if (member == nullptr)
            return;
        try {
            EnumMapFromJson(*member, value, row.names);
            for (const auto& [key, entry] : value) {
                const auto name = EnumToName(key, row.names);
                if (name && row.rangeOf != nullptr) {
                    const auto range = row.rangeOf(key);
                    RequireInRange(*name, entry, range.min, range.max);
                }
            }
        } catch (const JsonShapeError& e) {
            throw e.Within(row.name);
        }
    } else if constexpr (Row::kKind == MemberKind::List) {
        value = ReadList<typename T::value_type>(j, row.name, row.maxCount);
        if (row.check == RangeCheck::OnRead) {
            for (std::size_t i = 0; i < value.size(); ++i)
                CheckOnRead(row, std::string(row.name) + "[" + std::to_string(i) + "]", value[i]);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        value = std::make_shared<Element>(ReadMember(j, row.name, Element{}));
    } else if constexpr (IsOptional<T>::value) {
        if (json_rules_detail::FindMember(j, row.name) != nullptr) {
            value = ReadMember(j, row.name, typename T::value_type{});
            CheckOnRead(row, row.name, *value);
        }
    } else {
        ReadMemberInto(j, row.name, value);
        CheckOnRead(row, row.name, value);
    }
}

// The first value outside a range checked on save, found in table order, as one line naming
// the member's path; prefix is the path of the record itself.
template <typename T>
std::string FindSaveRangeFault(const T& value, const std::string& path);

template <typename Row>
std::string FindRowFault(const Row& row, const typename Row::Value& value,
                         const std::string& path) {
    using T = typename Row::Value;
    if constexpr (!std::is_same_v<typename Row::Bound, NoBound> &&
                  Row::kKind != MemberKind::NamedMap) {
        if (row.check == RangeCheck::OnSave) {
            const auto outside = [&](const std::string& at, auto v) -> std::string {
                if (v >= row.min && v <= row.max)
                    return {};
                return fmt::format("member \"{}\" is {}, expected {} to {}", at, v, row.min,
                                   row.max);
            };
            if constexpr (Row::kKind == MemberKind::List) {
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (auto fault = outside(fmt::format("{}[{}]", path, i), value[i]);
                        !fault.empty())
                        return fault;
                return {};
            } else {
                return outside(path, value);
            }
        }
        return {};
    } else if constexpr (IsVector<T>::value) {
        if constexpr (TabledRecord<typename T::value_type>) {
            for (std::size_t i = 0; i < value.size(); ++i)
                if (auto fault = FindSaveRangeFault(value[i], fmt::format("{}[{}]", path, i));
                    !fault.empty())
                    return fault;
        }
        return {};
    } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
        return value ? FindSaveRangeFault(*value, path) : std::string();
    } else {
        return FindSaveRangeFault(value, path);
    }
}

template <typename T>
std::string FindSaveRangeFault(const T& value, const std::string& path) {
    if constexpr (TabledRecord<T>) {
        std::string fault;
        ForEachRow(StoredMembers(RecordTag<T>{}), [&](const auto& row) {
            if (fault.empty())
                fault = FindRowFault(
                    row, value.*(row.member),
                    path.empty() ? std::string(row.name) : path + "." + std::string(row.name));
        });
        return fault;
    } else {
        return {};
    }
}

}  // namespace stored_record_detail

template <TabledRecord R>
constexpr int RecordVersion() {
    int version = 1;
    stored_record_detail::ForEachRow(StoredMembers(RecordTag<R>{}), [&](const auto& row) {
        using T = typename std::decay_t<decltype(row)>::Value;
        const int inner = stored_record_detail::VersionOfValue<T>();
        version = std::max({version, row.since, inner});
    });
    return version;
}

// The record as compact JSON text onto the end of out: the bytes of the JSON library's dump
// of RecordToJson's tree, without building it, so a repeated save reuses out's capacity.
template <TabledRecord R>
void AppendRecord(std::string& out, const R& v) {
    JsonWriter writer(out);
    stored_record_detail::WriteValue(writer, v);
}

// The record as the JSON library's tree, members in table order.
template <TabledRecord R>
Json RecordToJson(const R& v) {
    Json j = Json::object();
    stored_record_detail::ForEachRow(StoredMembers(RecordTag<R>{}), [&](const auto& row) {
        const auto& member = v.*(row.member);
        if (stored_record_detail::IsWritten(row, member))
            j[std::string(row.name)] = stored_record_detail::MemberToJson(row, member);
    });
    return j;
}

// Fills v from j by the table: members j lacks (or holds as null) keep v's own values, a
// member of the wrong kind or outside a range checked on read throws a JsonShapeError naming
// it, and members the table does not name are ignored.
template <TabledRecord R>
void ReadRecord(const Json& j, R& v) {
    stored_record_detail::ForEachRow(StoredMembers(RecordTag<R>{}), [&](const auto& row) {
        stored_record_detail::ReadRow(j, row, v.*(row.member));
    });
}

// The first value of v (or of a record it holds) outside a range checked on save, as one
// line naming the member's path, or an empty text.
template <TabledRecord R>
std::string FindSaveRangeFault(const R& v) {
    return stored_record_detail::FindSaveRangeFault(v, std::string());
}

// One member of a record's table, and of the records it holds, as plain values: for the
// damaged-save tests and for anything else that walks a stored text by its description.
struct StoredMemberInfo {
    // The member's path in the text: "t", "CellsData.bordrs[].enemyCount", "stats.Add"; "[]"
    // stands for every element of a list.
    std::string path;
    MemberKind kind = MemberKind::Record;
    int since = 1;
    RangeCheck check = RangeCheck::None;
    // The range, when check is not None; whole numbers are exact in a double up to 2^53.
    double min = 0.0;
    double max = 0.0;
    std::optional<std::size_t> maxCount;
    // A text without the member is unreadable.
    bool required = false;
    // The names a member of kind Name may hold.
    std::vector<std::string> names;
};

namespace stored_record_detail {

template <typename T>
void Describe(const std::string& prefix, std::vector<StoredMemberInfo>& out);

template <typename Row>
void DescribeRow(const Row& row, const std::string& prefix, std::vector<StoredMemberInfo>& out) {
    using T = typename Row::Value;
    const std::string path = prefix + std::string(row.name);
    if constexpr (Row::kKind == MemberKind::NamedMap) {
        for (const auto& entry : row.names) {
            StoredMemberInfo info;
            info.path = path + "." + entry.name;
            info.kind = KindOf<typename T::mapped_type>();
            info.since = row.since;
            if (row.rangeOf != nullptr) {
                const auto range = row.rangeOf(entry.value);
                info.check = row.check;
                info.min = static_cast<double>(range.min);
                info.max = static_cast<double>(range.max);
            }
            out.push_back(info);
        }
        return;
    }
    StoredMemberInfo info;
    info.path = path;
    info.kind = Row::kKind;
    info.since = row.since;
    info.required = row.required;
    if constexpr (Row::kKind == MemberKind::Name) {
        for (const auto& entry : row.names)
            info.names.emplace_back(entry.name);
    }
    if constexpr (!std::is_same_v<typename Row::Bound, NoBound>) {
        info.check = row.check;
        info.min = static_cast<double>(row.min);
        info.max = static_cast<double>(row.max);
    }
    if (row.maxCount != std::numeric_limits<std::size_t>::max())
        info.maxCount = row.maxCount;
    if constexpr (Row::kKind == MemberKind::List) {
        out.push_back(info);
        if constexpr (TabledRecord<typename T::value_type>)
            Describe<typename T::value_type>(path + "[].", out);
    } else if constexpr (IsSharedPtr<T>::value) {
        info.kind = MemberKind::Record;
        out.push_back(info);
        Describe<typename T::element_type>(path + ".", out);
    } else if constexpr (Row::kKind == MemberKind::Record) {
        out.push_back(info);
        Describe<typename BoundedOf<T>::type>(path + ".", out);
    } else {
        out.push_back(info);
    }
}

template <typename T>
void Describe(const std::string& prefix, std::vector<StoredMemberInfo>& out) {
    ForEachRow(StoredMembers(RecordTag<T>{}),
               [&](const auto& row) { DescribeRow(row, prefix, out); });
}

}  // namespace stored_record_detail

// Every member of R and of the records it holds, in table order.
template <TabledRecord R>
std::vector<StoredMemberInfo> DescribeRecord() {
    std::vector<StoredMemberInfo> out;
    stored_record_detail::Describe<R>("", out);
    return out;
}

}  // namespace rr
