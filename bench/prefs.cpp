// The key-value store's write-through cost: every Set reaches the file (WAL) before it returns.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/Prefs.h"

namespace {

// A store in a fresh temporary folder for the length of one benchmark.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bubbles-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        engine::Prefs::Open(folder_);
    }
    ~TempStore() {
        engine::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

void SetIntOneKey(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state)
        engine::Prefs::SetInt("Level.007.StarsCount", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetIntOneKey)->UseRealTime();

// Writes spread over as many keys as a long-played game keeps (stars and scores of a few hundred levels).
void SetIntManyKeys(benchmark::State& state) {
    TempStore store;
    std::vector<std::string> keys;
    for (int level = 1; level <= 1000; ++level)
        keys.push_back("Score" + std::to_string(level));
    size_t next = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt(keys[next], static_cast<int>(next));
        next = (next + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetIntManyKeys)->UseRealTime();

// One write followed by Save, which copies the journal into the main file.
void SetIntThenSave(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt("Level", ++value);
        engine::Prefs::Save();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetIntThenSave)->UseRealTime();

}  // namespace
