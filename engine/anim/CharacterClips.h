#pragma once
// Procedural motions for the client characters, whose bodies are a few child transforms (a body with a
// head and two arms, two legs). Every clip moves the parts relative to their modelled rest pose, so one
// set of clips fits any client built to the rig's names. Arms pivot at the shoulder and are raised
// sideways by rotating about z (positive for the right arm, negative for the left); legs swing about x.

#include "engine/anim/AnimationClip.h"

#include <string>

namespace fe {

struct CharacterRig {
    std::string body = "Body";
    std::string head = "Body/Head";
    std::string armLeft = "Body/ArmL";
    std::string armRight = "Body/ArmR";
    std::string legLeft = "LegL";
    std::string legRight = "LegR";
    float height = 1.0f; // scales bobs and hops
};

class CharacterClips {
public:
    // Loops.
    static AnimationClipPtr Idle(const CharacterRig& rig);
    static AnimationClipPtr Walk(const CharacterRig& rig, float stepsPerSecond = 2.4f);
    // Greetings: they end back in the rest pose.
    static AnimationClipPtr Wave(const CharacterRig& rig);
    static AnimationClipPtr Cheer(const CharacterRig& rig);
    static AnimationClipPtr Bow(const CharacterRig& rig);
    // Reactions: happy ones end at rest; sad ones hold their last, drooping pose.
    static AnimationClipPtr HappyJump(const CharacterRig& rig);
    static AnimationClipPtr HappyDance(const CharacterRig& rig);
    static AnimationClipPtr SadSlump(const CharacterRig& rig);
    static AnimationClipPtr SadShake(const CharacterRig& rig);
};

} // namespace fe
