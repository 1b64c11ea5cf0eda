#pragma once

// An empty record that only carries a type.
template <class T>
struct GenericClass {};
