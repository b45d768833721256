// Character families: guest kinds, staff outfits (with portraits and outfit pictures) and the four visitors.
#pragma once

#include <string>

#include "Chibi.h"
#include "SpriteCatalog.h"

class CharacterArt {
public:
    static constexpr int kFrameW = 98, kFrameH = 138;  // 0.98 x the design space: readable at half size

    static Look GuestLook(const std::string& res);
    static Look StaffLook(const std::string& staffId, int typeIcon, int outfit);
    static Look VisitorLook(const std::string& visitor);
    static Pose GuestPose(const std::string& anim, int f);
    static Pose StaffPose(int typeIcon, const std::string& anim, int f);
    static Pose VisitorPose(const std::string& visitor, const std::string& anim, int f);

    // "<res>_<anim>_<f>" for every guest animation.
    static void AddGuest(SpriteCatalog& c, const std::string& res);
    // The outfit picture (sprite named like the outfit id), its list icon and every staff animation frame.
    static void AddOutfit(SpriteCatalog& c, const std::string& outfitId, const std::string& iconName,
                          const std::string& staffId, int typeIcon, int outfit);
    // Head-and-shoulders portrait of a staff member in their default outfit.
    static void AddPortrait(SpriteCatalog& c, const std::string& name, const std::string& staffId, int typeIcon);
    static void AddVisitors(SpriteCatalog& c);

private:
    static SpriteDef Frame(const std::string& name, const std::string& family, const Look& look, const Pose& pose);
};
