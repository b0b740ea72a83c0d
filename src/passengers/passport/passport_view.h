#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace velmora::passengers {

/// Invents what a passport says.
struct PassengerIdentificationGenerator {
    /// Reads and checks a content file.
    static std::shared_ptr<const PassengerIdentificationGenerator> Load(std::string_view file);

    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;
    std::vector<std::string> surnames;

    std::string GetRandomNameFor(bool isMale) const;
    /// Three letters and three digits.
    std::string GetRandomId() const;
};

/// The open document on the desk.
class PassportView final : public Component {
public:
    /// The two marks that one page can get, hidden until then.
    struct StampDecal {
        Ref<Object> place;
        Ref<Object> approved;
        Ref<Object> rejected;
    };

    std::shared_ptr<const PassengerIdentificationGenerator> passengerIdentificationGenerator;
    Ref<ui::Image> picture;
    Ref<ui::Text> nameText;
    Ref<ui::Text> passportNumberText;
    StampDecal leftStampDecal;
    StampDecal rightStampDecal;

    void SetDataFor(bool isMale);
    /// False, and nothing changes, when there is no such character.
    bool SetDataForEccentric(std::string_view eccentricId);
    void SetMainTextureTo(std::shared_ptr<Texture> photo) { picture->texture = std::move(photo); }

    /// Marks the page that is nearer to the stamp.
    void Stamp(bool approved, Vec3 stampPosition);
    /// Also out of a hand.
    void DestroyPassport();

private:
    void OnCreated() override;
    void SetName(std::string name);

    bool isMarked_ = false;
};

/// The part of a passport that takes a stamp. Its colliders are on the passport layer.
class StampAreaView final : public Component {
public:
    Ref<PassportView> passportView;

    Ref<PassportView> GetPassport() const { return passportView; }
};

}  // namespace velmora::passengers
