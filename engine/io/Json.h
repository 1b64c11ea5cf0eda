#pragma once

#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON value of the game's text assets. Records read themselves with a `from_json(const Json&, T&)`
// next to their type, built from JsonField:
//
//     void from_json(const engine::Json& j, BubbleInfo& info) {
//         engine::JsonField(j, "id", info.id);
//         engine::JsonField(j, "name", info.name);
//     }
using Json = nlohmann::json;

namespace json_detail {

// A number for an arithmetic field; a value of another kind, or one out of the field's range, is a type
// error.
template <typename T>
T ReadNumber(const Json& value, std::string_view name) {
    if (!value.is_number() && !value.is_boolean()) {
        throw Json::type_error::create(
            302,
            "field \"" + std::string(name) + "\" must be a number, not " + std::string(value.type_name()),
            &value);
    }
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const double number = value.get<double>();
        if (!(number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
              number <= static_cast<double>(std::numeric_limits<T>::max()))) {
            throw Json::type_error::create(302, "field \"" + std::string(name) + "\" is out of range",
                                           &value);
        }
    }
    return value.get<T>();
}

}  // namespace json_detail

// Reads the member `name` of the object `j` into `out`. A missing member (or null) gives `fallback`: empty
// text, 0, an empty list. A member of the wrong kind, or a `j` that is not an object, is a type error, which
// JsonUtility::FromJson reports.
template <typename T>
void JsonField(const Json& j, std::string_view name, T& out, T fallback = T{}) {
    if (!j.is_object()) {
        throw Json::type_error::create(302, "a record must be an object, not " + std::string(j.type_name()),
                                       &j);
    }
    const auto member = j.find(name);
    if (member == j.end() || member->is_null()) {
        out = std::move(fallback);
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = json_detail::ReadNumber<T>(*member, name);
    } else {
        out = member->template get<T>();
    }
}

// Reads the game's JSON text assets into records.
class JsonUtility {
public:
    // The record held by `text`; none, with an error line naming `source`, when the text is not JSON or does
    // not fit the record.
    template <typename T>
    static std::optional<T> FromJson(std::string_view text, std::string_view source = "JSON text") {
        std::optional<Json> parsed = Parse(text, source);
        if (!parsed) return std::nullopt;
        try {
            return parsed->template get<T>();
        } catch (const std::exception& error) {
            ReportUnfit(source, error);
            return std::nullopt;
        }
    }

    // The JSON value of `text`; none, with an error line naming `source`, when it is not JSON.
    static std::optional<Json> Parse(std::string_view text, std::string_view source = "JSON text");

private:
    static void ReportUnfit(std::string_view source, const std::exception& error);
};

}  // namespace engine
