#pragma once
// The player's saved cake photos: one PNG per id in the data folder, its like count and the highest id
// in the preference store, nothing kept in memory. Saves encode on a worker; a save that cannot be
// written leaves the gallery as it was, and a share of a photo still being saved waits for its file.
// It also tells the screens when the gallery opens or closes.

#include "game/gallery/PhotoData.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PixelImage.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fe {
class Prefs;
struct Sprite;
} // namespace fe

namespace frostova {

class PhotoGalleryManager : public fe::Component {
public:
    static fe::Ref<PhotoGalleryManager> Instance;

    static constexpr const char* lastPhotoIdKey = "pgLastPhotoId";
    static constexpr const char* likesKeyPrefix = "frostovaLikes_";
    // Photo ids are level numbers: far more than the game ships, far fewer than a list can hold.
    static constexpr int kMaxPhotoId = 10000;

    fe::Event<bool> OnPhotoGalleryActive;
    std::string shareLink; // the store page sent along with a shared photo

    // A fresh list on every read.
    std::vector<PhotoData> PhotoDatas() const { return LoadPhotoData(); }

    void SetActive(bool isActive);
    // OnComplete runs once, when this photo's file is in place, and never if it could not be written.
    void SavePhoto(int photoId, std::shared_ptr<const fe::Sprite> sprite, int likes,
                   std::function<void()> OnComplete);
    // Ids 1 to the highest saved, whether or not each file exists.
    std::vector<PhotoData> LoadPhotoData() const;
    void DeletePhotoData();
    void SharePhoto(int photoId);
    // Empty when the world has no data folder.
    std::string GetPhotoUrl(int photoId) const;

protected:
    void Awake() override;

private:
    struct PendingSave {
        std::uint64_t serial = 0;
        int photoId = 0;
        int likes = 0;
        bool counted = true; // false once a deletion has reset the keys it wrote
        std::function<void()> onComplete;
        int waitingShares = 0; // shares asked for before the file was written
    };

    fe::Prefs& Prefs() const;
    void ForgetNewestPhotoNeverWritten();
    int lastPhotoId() const;
    void SetLastPhotoId(int id);
    static std::string LikesKey(int photoId);

    fe::Routine _SavePhoto(std::uint64_t serial, std::shared_ptr<const fe::PixelImage> image,
                           std::string path);
    void OnSaveFinished(std::uint64_t serial, bool written);
    void RestoreKeys(const PendingSave& failed);
    void NoteKeysBeforeSave(int photoId);
    void OpenShareSheet(int photoId);
    bool HasCountedSave(int photoId) const;

    std::vector<PendingSave> pending_; // in request order, which is also the order they finish in
    std::uint64_t nextSerial_ = 0;
    // The keys as they were before the pending saves wrote theirs: what a failed save falls back to.
    int baseLastPhotoId_ = 0;
    std::map<int, std::optional<int>> baseLikes_;
};

} // namespace frostova
