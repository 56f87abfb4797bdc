#pragma once
// One client: walks one queue point forward when told, greets and places the order at the counter,
// and in the gameplay scene reacts to the result with an animation and a line in a speech bubble.
// A client stays a child of the point it was spawned at, so its rest turn is that point's facing.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace fe {
class Animator;
class AudioSource;
class Image;
class Text;
class Transform;
} // namespace fe

namespace frostova {

class ClientEntity : public fe::Component {
public:
    int queuePointIndex = 0; // 0 is the counter
    float moveSpeed = 5.0f;  // world units per second
    fe::Ref<fe::Animator> anim;
    std::vector<std::string> happyReactionClips; // animator states
    std::vector<std::string> happyReactions;     // bubble lines
    std::vector<std::string> sadReactionClips;
    std::vector<std::string> sadReactions;
    fe::Ref<fe::Text> reactionText;
    int greetAnimCount = 3;
    fe::Ref<fe::Transform> thumbnailHolder; // hidden when created; never shown by code
    fe::Ref<fe::Transform> dialogHolder;    // the speech bubble
    fe::Ref<fe::Image> thumbnailImg;        // not used by code
    fe::Ref<fe::AudioSource> _audioSource;
    std::vector<fe::AudioClipPtr> _audioClips; // greetings
    bool alignThumbnail = false;

    void MoveForward(float delay);
    void Idle();
    void Walk();
    void Greet();
    void Reaction(bool isHappy);

protected:
    void Awake() override;
    // After the animator, so the bubble stands upright in the pose that is drawn.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    fe::Routine _MoveForward(float delay);
    void MoveToPoint(glm::vec3 targetPosition);
    void OnArrive();
    template <class T>
    const T& Pick(const std::vector<T>& list);

    fe::Tween lookTween_;
};

} // namespace frostova
