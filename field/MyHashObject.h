#pragma once

#include <string>

// A key and a value, both texts.
struct MyHashObject {
    std::string Key;
    std::string Value;
};
