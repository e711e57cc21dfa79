#pragma once
// An object template (prefab): a checked description of an object tree, loaded by name from
// resources/templates/ and copied into the scene with Instantiate.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Json.h"

namespace engine {

class TemplateAsset {
public:
    TemplateAsset(std::string name, std::string file, Json description)
        : name_(std::move(name)), file_(std::move(file)), description_(std::move(description)) {}

    // The template's name, which its copies bear.
    const std::string& name() const { return name_; }
    // Where it came from, for log lines.
    const std::string& file() const { return file_; }
    // The root object's description.
    const Json& description() const { return description_; }
    // Whether the root object carries a component of this registered class or a class
    // derived from it.
    bool RootHas(std::string_view className) const;
    // The root's stored active flag.
    bool activeSelf() const;

private:
    std::string name_;
    std::string file_;
    Json description_;
};

using Template = std::shared_ptr<const TemplateAsset>;

}  // namespace engine
