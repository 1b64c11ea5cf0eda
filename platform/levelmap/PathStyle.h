#pragma once

// How a marker's stars are drawn: three apart, or as one band.
enum class PathStyle { Separated = 0, Solid = 1 };
