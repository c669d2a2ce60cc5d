// The audio mixer: named level parameters in decibels and a tree of groups whose volumes
// follow them. A source routed to a group is as loud as its volume times the gains of the
// group and every group above it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/data_asset.h"
#include "platform/scene/object.h"

namespace Platform {

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    /// Only a mixer makes groups.
    class Key {
        friend class AudioMixer;
        Key() = default;
    };
    AudioMixerGroup(Key, AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int parameter)
        : Object(std::move(name)), mixer(&mixer), parent(parent), parameter(parameter) {}

    AudioMixer& Mixer() const { return *mixer; }
    AudioMixerGroup* Parent() const { return parent; }
    /// The parameter its level follows; empty for a group fixed at 0 dB.
    const std::string& VolumeParameter() const;
    /// Its own level now, in dB.
    float VolumeDb() const;
    /// The linear gain of this group and every group above it.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer;
    AudioMixerGroup* parent;
    int parameter;  // index into the mixer's parameters, -1 for none
};

class AudioMixer final : public DataAssetOf<AudioMixer> {
public:
    /// The level that means silence; lower values are raised to it.
    static constexpr float SilentDb = -80.0f;
    /// The loudest level a parameter takes.
    static constexpr float MaxDb = 20.0f;

    explicit AudioMixer(std::string name);
    /// A copy with the same parameters (at their current levels) and the same group tree.
    AudioMixer(const AudioMixer& other);
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer() override;

    /// Exposes a level parameter. An empty or repeated name is reported and refused.
    bool AddParameter(std::string name, float defaultDb = 0);
    /// Adds a group under `parent` (null: a top group) whose level follows the parameter
    /// `volumeParameter` (empty: fixed at 0 dB). A repeated name, a parent from another
    /// mixer or an unknown parameter is reported and refused with null.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr,
                              std::string_view volumeParameter = {});

    /// Sets a parameter, clamped to [SilentDb, MaxDb]. An unknown name or a value that is no
    /// number is reported and changes nothing; returns whether it was set.
    bool SetFloat(std::string_view name, float dB);
    /// Reads a parameter into `dB`; false, leaving `dB` alone, when there is none by that name.
    bool GetFloat(std::string_view name, float& dB) const;
    /// Puts a parameter back to its default; false when there is none by that name.
    bool ClearFloat(std::string_view name);

    AudioMixerGroup* FindGroup(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return groups; }

    /// 10^(dB/20); SilentDb and below give exactly 0.
    static float DbToGain(float dB);

private:
    friend class AudioMixerGroup;
    struct Parameter {
        std::string name;
        float value;
        float defaultValue;
    };
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
};

}  // namespace Platform
