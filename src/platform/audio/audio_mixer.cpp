/*
 * Holds decibel levels by name and turns them into linear gains through a tree of groups. Groups
 * store an index into the mixer's parameter list and look the level up on each call, so SetFloat
 * reaches them without any notification. Two orders must hold: parameters are only ever appended,
 * which keeps the indices valid, and a parent stands before its children in the group list, which
 * the copy constructor needs.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace Platform {

// ---- Groups ------------------------------------------------------------------------------

const std::string& AudioMixerGroup::VolumeParameter() const {
    // The result is a reference, so the empty name needs an object that outlives the call. A real
    // name refers into the parameter list and may dangle once AddParameter makes that list grow.
    static const std::string none;
    return parameter < 0 ? none : mixer->parameters[size_t(parameter)].name;
}

float AudioMixerGroup::VolumeDb() const {
    return parameter < 0 ? 0.0f : mixer->parameters[size_t(parameter)].value;
}

// Multiplying linear gains equals adding decibels: a group at -20 dB under a parent at -20 dB
// gives 0.1 * 0.1 = 0.01. One group at SilentDb anywhere on the way up makes the whole product 0.
float AudioMixerGroup::Gain() const {
    float gain = 1;
    for (const AudioMixerGroup* g = this; g; g = g->parent) gain *= AudioMixer::DbToGain(g->VolumeDb());
    return gain;
}

// ---- Mixer -------------------------------------------------------------------------------

AudioMixer::AudioMixer(std::string name) { SetName(std::move(name)); }

// The parameters are copied in the same order, so each group's index can be taken over unchanged.
AudioMixer::AudioMixer(const AudioMixer& other) : DataAssetOf(other), parameters(other.parameters) {
    // Groups point at their parents: rebuild the tree with the copy's own groups. A parent
    // always comes before its children in the list.
    for (const auto& g : other.groups) {
        // The lookup runs on the copy's own list, and matching by name works because AddGroup
        // refuses a name that is taken.
        AudioMixerGroup* parent = g->parent ? FindGroup(g->parent->GetName()) : nullptr;
        groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup::Key{}, *this, g->GetName(), parent,
                                                           g->parameter));
    }
}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::AddParameter(std::string name, float defaultDb) {
    if (name.empty()) {
        Log::Error("Audio mixer '" + GetName() + "': a parameter needs a name", this);
        return false;
    }
    if (FindParameter(name) >= 0) {
        Log::Error("Audio mixer '" + GetName() + "' already has a parameter '" + name + "'", this);
        return false;
    }
    // NaN has to be replaced before the clamp, which would let it through unchanged.
    if (std::isnan(defaultDb)) defaultDb = 0;
    defaultDb = std::clamp(defaultDb, SilentDb, MaxDb);
    // The level starts at its default; the second copy is what ClearFloat goes back to.
    parameters.push_back({std::move(name), defaultDb, defaultDb});
    return true;
}

// Every check comes before the list is touched, so a refused group leaves the mixer as it was. A
// parent must already belong to this mixer, which is what puts parents before children.
AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent,
                                      std::string_view volumeParameter) {
    // Built up front because the name is moved into the new group further down.
    const std::string where = "Audio mixer '" + GetName() + "', group '" + name + "': ";
    if (name.empty() || FindGroup(name)) {
        Log::Error(where + (name.empty() ? "a group needs a name" : "the name is taken"), this);
        return nullptr;
    }
    if (parent && &parent->Mixer() != this) {
        Log::Error(where + "parent '" + parent->GetName() + "' belongs to another mixer", this);
        return nullptr;
    }
    int parameter = -1;
    if (!volumeParameter.empty()) {
        parameter = FindParameter(volumeParameter);
        if (parameter < 0) {
            Log::Error(where + "no parameter '" + std::string(volumeParameter) + "' for its volume", this);
            return nullptr;
        }
    }
    // Each group has its own heap allocation, so the returned pointer and the children's parent
    // pointers stay valid when the list grows.
    groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup::Key{}, *this, std::move(name), parent,
                                                       parameter));
    return groups.back().get();
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    const int i = FindParameter(name);
    if (i < 0) {
        Log::Warning("Audio mixer '" + GetName() + "' has no parameter '" + std::string(name) + "'", this);
        return false;
    }
    if (std::isnan(dB)) {
        Log::Warning("Audio mixer '" + GetName() + "', parameter '" + std::string(name) +
                         "': the level is not a number, expected decibels",
                     this);
        return false;
    }
    // A level of 30 is stored as 20, and one of -100 as -80.
    parameters[size_t(i)].value = std::clamp(dB, SilentDb, MaxDb);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const int i = FindParameter(name);
    if (i < 0) return false;
    dB = parameters[size_t(i)].value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const int i = FindParameter(name);
    if (i < 0) return false;
    parameters[size_t(i)].value = parameters[size_t(i)].defaultValue;
    return true;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups) {
        if (g->GetName() == name) return g.get();
    }
    return nullptr;
}

// The negated comparison also sends NaN to 0. Without this branch -80 dB would give 0.0001 instead
// of true silence. Otherwise 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
float AudioMixer::DbToGain(float dB) {
    if (!(dB > SilentDb)) return 0;
    return std::pow(10.0f, dB / 20.0f);
}

// Returns the position that groups store, or -1, the same value that marks a group without a
// parameter.
int AudioMixer::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return int(i);
    }
    return -1;
}

}  // namespace Platform
