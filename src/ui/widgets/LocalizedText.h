#pragma once

#include "engine/scene/Component.h"
#include "messages/Forward.h"

// Labels and pictures that follow the language. With an id that the language lacks, they stay as they are.
namespace Corvane {

class Localized : public Component {
public:
    explicit Localized(int textId = 0) : id(textId) {}

    int id;

private:
    void OnStart() override;
    virtual void UpdateLabel(const std::string& text) = 0;
};

// For the Text on its object.
class LocalizedText : public Localized {
public:
    using Localized::Localized;

private:
    void UpdateLabel(const std::string& text) override;
};

// Every label on a canvas understands tags.
using LocalizedRichTextUI = LocalizedText;

// For the WorldText on its object.
class LocalizedRichText : public Localized {
public:
    using Localized::Localized;

private:
    void UpdateLabel(const std::string& text) override;
};

// For the Image on its object. The text of its id is the name of a sprite.
class LocalizedSprite : public Localized {
public:
    using Localized::Localized;

private:
    void UpdateLabel(const std::string& text) override;
};

}  // namespace Corvane
