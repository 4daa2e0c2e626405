#pragma once
// Records known by their name, shared read-only with whoever uses them. A record type has a
// `name` and a `Problem()` that says why it cannot be used (empty when it can).

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

template <class Record>
class NamedLibrary {
public:
    // `kind` names the records in log lines, e.g. "audio clip".
    explicit NamedLibrary(std::string kind) : kind_(std::move(kind)) {}

    // Registers a record and returns it; a record with a problem or a name already registered
    // is refused with a warning (null) and the library is left as it was.
    std::shared_ptr<const Record> Add(Record record) {
        if (const std::string problem = record.Problem(); !problem.empty()) {
            Log::Warning(kind_ + " not registered: " + problem);
            return nullptr;
        }
        if (records_.count(record.name) != 0) {
            Log::Warning(kind_ + " \"" + record.name + "\" is already registered; the later one is skipped");
            return nullptr;
        }
        auto shared = std::make_shared<const Record>(std::move(record));
        records_.emplace(shared->name, shared);
        return shared;
    }

    // The record of that name, or null.
    std::shared_ptr<const Record> Find(std::string_view name) const {
        const auto it = records_.find(name);
        return it == records_.end() ? nullptr : it->second;
    }

    std::size_t Size() const { return records_.size(); }

private:
    std::string kind_;
    std::map<std::string, std::shared_ptr<const Record>, std::less<>> records_;
};

}  // namespace engine
