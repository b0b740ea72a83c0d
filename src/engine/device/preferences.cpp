/*
 * Holds the preferences as one JSON object in memory and writes it out whole on another thread.
 * Setters only mark a change; the end of the frame, Save or the destructor then calls Write, which
 * runs one write at a time. Open should come before the first reads, because a stored object
 * replaces the values held so far.
 */
#include "engine/device/preferences.h"

#include "engine/core/files.h"

namespace velmora {

Preferences::~Preferences() {
    // Write gives up while an earlier one is running, so that one must finish first. The future of
    // the last write then blocks in its own destructor until the file is done.
    if (writing_.valid()) writing_.wait();
    Write();
}

void Preferences::Open(std::filesystem::path file) {
    auto& self = World::Get<Preferences>();
    self.file_ = std::move(file);
    if (!std::filesystem::exists(self.file_)) return;
    const auto stored = Json::TryParse(ReadFile(self.file_).value_or(""));
    if (stored && stored->Is(Json::Kind::Object)) {
        self.values_ = *stored;
    } else {
        // Moved away so that the next write does not replace it.
        SetFileAside(self.file_);
    }
}

bool Preferences::HasKey(std::string_view key) { return World::Get<Preferences>().values_.Find(key); }

const Json* Preferences::Find(std::string_view key, Json::Kind kind) {
    const Json* value = World::Get<Preferences>().values_.Find(key);
    return value && value->Is(kind) ? value : nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key, Json::Kind::String);
    return value ? value->AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key, Json::Kind::Integer);
    // A stored 3000000000 does not fit an int and gives the fallback instead of a wrapped number.
    return value && std::in_range<int>(value->AsInteger()) ? int(value->AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key, Json::Kind::Real);
    return value ? float(value->AsReal()) : fallback;
}

void Preferences::Set(std::string_view key, Json value) {
    auto& self = World::Get<Preferences>();
    // Setting the same value again causes no write.
    if (const Json* old = self.values_.Find(key); old && *old == value) return;
    self.values_.Set(key, std::move(value));
    self.changed_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
    auto& self = World::Get<Preferences>();
    self.changed_ |= self.values_.Remove(key);
}

void Preferences::Save() { World::Get<Preferences>().Write(); }

void Preferences::Run(Phase phase) {
    if (phase == Phase::EndOfFrame) Write();
}

void Preferences::Write() {
    if (!changed_ || file_.empty()) return;
    // The change stays marked, so a later frame tries again, and an older text cannot land after a
    // newer one.
    if (writing_.valid() && writing_.wait_for(0s) != std::future_status::ready) return;
    changed_ = false;
    // The task owns copies of the path and the text, so the values may change while it runs.
    writing_ = std::async(std::launch::async, [file = file_, text = values_.Dump(2)] {
        try {
            WriteFileAtomically(file, text);
        } catch (const FileException& error) {
            Log::Error("{}", error.what());
        }
    });
}

}  // namespace velmora
