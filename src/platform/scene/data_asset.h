// Data assets: plain records read from content, owned by the asset registry, copied at run
// time under their name with "(Clone)" appended.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace Platform {

class DataAsset : public Object {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
    ~DataAsset() override = default;

    /// A full copy of the record (a new object with its own handle).
    virtual std::unique_ptr<DataAsset> CloneAsset() const = 0;

    /// Called by the registry once the asset is registered, and when it is released.
    virtual void OnLoad() {}
    virtual void OnUnload() {}
};

/// Implements CloneAsset through the record's copy constructor.
template <class Derived, class Base = DataAsset>
class DataAssetOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<DataAsset> CloneAsset() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// Owns every data asset of the run: the authored ones and their run-time copies.
class AssetRegistry {
public:
    template <class T>
    static T& Add(std::unique_ptr<T> asset) {
        T& ref = *asset;
        AddAsset(std::move(asset));
        return ref;
    }
    /// A run-time copy of `asset`, named like it with "(Clone)" appended, owned here.
    template <class T>
    static T& Instantiate(const T& asset) {
        return static_cast<T&>(InstantiateAsset(asset));
    }
    template <class T>
    static T* Find(std::string_view name) {
        for (DataAsset* a : All()) {
            if (a->GetName() == name)
                if (auto* t = dynamic_cast<T*>(a)) return t;
        }
        return nullptr;
    }
    static std::vector<DataAsset*> All();
    /// Unloads and frees every asset (end of run, tests, content reload).
    static void Clear();

private:
    static void AddAsset(std::unique_ptr<DataAsset> asset);
    static DataAsset& InstantiateAsset(const DataAsset& asset);
};

}  // namespace Platform
