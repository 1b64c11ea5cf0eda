#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

// Reads a text asset that holds a bare JSON array of records, by wrapping it as the one member "array"
// of an object and reading that object with the engine's JSON reader.
class JsonArrayHelper {
public:
    // The records of `json`; none, with one error line naming `source`, when it is not such an array.
    template <class T>
    static std::optional<std::vector<T>> getJsonArray(std::string_view json,
                                                      std::string_view source = "JSON text") {
        std::optional<Wrapper<T>> wrapper =
            engine::JsonUtility::FromJson<Wrapper<T>>("{\"array\": " + std::string(json) + "}", source);
        if (!wrapper) return std::nullopt;
        return std::move(wrapper->array);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> array;

        // The wrapped text must be one array and nothing more; a text that closes the array early and
        // adds members of its own is not an array.
        friend void from_json(const engine::Json& j, Wrapper& out) {
            if (j.size() != 1 || !j.at("array").is_array()) {
                throw engine::Json::type_error::create(302, "the text is not one JSON array", &j);
            }
            j.at("array").get_to(out.array);
        }
    };
};
