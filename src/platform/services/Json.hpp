#pragma once
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using JsonValue = nlohmann::ordered_json;

// JSON text for plain records: compact, members in declaration order, errors as results.
//
// A plain record lists its members once, in declaration order:
//
//     struct ComboData {
//         int counts = 0;
//         std::string name;
//         int comboNumber = 0;
//         template <class Fields> void fields(Fields& f) {
//             f("counts", counts);
//             f("name", name);
//             f("comboNumber", comboNumber);
//         }
//     };
//     Json::toJson(ComboData{1, "SPB", 0})  ->  {"counts":1,"name":"SPB","comboNumber":0}
//
// Members may be int, float, double, bool, std::string, another plain record, or a
// std::vector of those. Reading fills the members found in the text and keeps the others
// as they are; a member of the wrong type or malformed text is an error and changes nothing.
class Json {
public:
    // Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string dump(const JsonValue& value);
    // False with a clear reason ("syntax error at byte 7: ...") for malformed text.
    static bool parse(std::string_view text, JsonValue& out, std::string& error);

    // A float as JSON: the shortest decimal that reads back to the same float (0.45f is 0.45).
    static JsonValue fromFloat(float value);

    template <class Record> static JsonValue toValue(const Record& record);
    template <class Record> static std::string toJson(const Record& record) { return dump(toValue(record)); }
    template <class Record> static bool fromValue(const JsonValue& value, Record& record, std::string& error);
    template <class Record> static bool fromJson(std::string_view text, Record& record, std::string& error);

private:
    template <class T> static JsonValue write(const T& member);
    template <class T> static bool read(const JsonValue& value, T& member, std::string& error);

    struct Writer {
        JsonValue& out;
        template <class T> void operator()(const char* name, const T& member) { out[name] = write(member); }
    };
    struct Reader {
        const JsonValue& in;
        std::string& error;
        bool ok = true;
        template <class T> void operator()(const char* name, T& member) {
            if (!ok) {
                return;
            }
            auto it = in.find(name);
            if (it == in.end()) {
                return;
            }
            if (!read(*it, member, error)) {
                error = std::string("member \"") + name + "\": " + error;
                ok = false;
            }
        }
    };
};

template <class Record> JsonValue Json::toValue(const Record& record) {
    JsonValue out = JsonValue::object();
    Writer writer{out};
    const_cast<Record&>(record).fields(writer);
    return out;
}

template <class Record> bool Json::fromValue(const JsonValue& value, Record& record, std::string& error) {
    if (!value.is_object()) {
        error = "not a JSON object";
        return false;
    }
    Record copy = record;
    Reader reader{value, error};
    copy.fields(reader);
    if (!reader.ok) {
        return false;
    }
    record = std::move(copy);
    return true;
}

template <class Record> bool Json::fromJson(std::string_view text, Record& record, std::string& error) {
    JsonValue value;
    return parse(text, value, error) && fromValue(value, record, error);
}

template <class T> JsonValue Json::write(const T& member) {
    if constexpr (std::is_same_v<T, float>) {
        return fromFloat(member);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        return JsonValue(member);
    } else if constexpr (requires { typename T::value_type; typename T::allocator_type; } &&
                         !std::is_same_v<T, std::string>) {
        JsonValue array = JsonValue::array();
        for (const auto& item : member) {
            array.push_back(write(item));
        }
        return array;
    } else {
        return toValue(member);
    }
}

template <class T> bool Json::read(const JsonValue& value, T& member, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            error = "not true or false";
            return false;
        }
        member = value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
            value.get<long long>() > std::numeric_limits<int>::max()) {
            error = "not a 32-bit whole number";
            return false;
        }
        member = static_cast<int>(value.get<long long>());
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!value.is_number()) {
            error = "not a number";
            return false;
        }
        member = static_cast<T>(value.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            error = "not a string";
            return false;
        }
        member = value.get<std::string>();
    } else if constexpr (requires { typename T::value_type; typename T::allocator_type; }) {
        if (!value.is_array()) {
            error = "not an array";
            return false;
        }
        T items;
        for (const JsonValue& v : value) {
            typename T::value_type item{};
            if (!read(v, item, error)) {
                error = "item " + std::to_string(items.size()) + ": " + error;
                return false;
            }
            items.push_back(std::move(item));
        }
        member = std::move(items);
    } else {
        return fromValue(value, member, error);
    }
    return true;
}

} // namespace platform
