#include "game/gallery/PhotoGalleryManager.h"

#include "game/core/SaveProblemNotice.h"

#include "game/core/Singleton.h"
#include "game/core/StoredCount.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ImageLoader.h"
#include "engine/platform/PngEncoder.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureImage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace frostova {

fe::Ref<PhotoGalleryManager> PhotoGalleryManager::Instance;

namespace {

constexpr const char* kShareSubject = "#Frostova";
constexpr const char* kShareText =
    "#Frostova Make amazing designs with cakes, toppings, creams and princesses !";

// The photo's pixels as they are now: the encoder works on its own copy while the game goes on.
std::shared_ptr<const fe::PixelImage> PixelCopy(const fe::Sprite* sprite) {
    if (!sprite) return nullptr;
    if (sprite->texture) return fe::TextureImage::Read(*sprite->texture);
    if (sprite->image) return std::make_shared<fe::PixelImage>(*sprite->image);
    return nullptr;
}

void LogShareResult(fe::ShareResult result, const std::string& targetApp) {
    fe::Log::Info("Share result: {}, selected app: {}", fe::ShareResultName(result), targetApp);
}

} // namespace

void PhotoGalleryManager::Awake() {
    Singleton::Claim(Instance, this, Singleton::Kind::LastWins);
    ForgetNewestPhotoNeverWritten();
}

// A save stores the newest photo's keys at once and its file a little later: a run killed in between
// names a photo that never came, which the next start forgets again.
void PhotoGalleryManager::ForgetNewestPhotoNeverWritten() {
    const int last = lastPhotoId();
    const std::string path = GetPhotoUrl(last);
    std::error_code error;
    if (last < 1 || path.empty() || !Prefs().HasKey(LikesKey(last)) || std::filesystem::exists(path, error))
        return;
    fe::Log::Info("photo {} was never written; forgotten", last);
    Prefs().DeleteKey(LikesKey(last));
    SetLastPhotoId(last - 1);
}

// --- keys and paths

fe::Prefs& PhotoGalleryManager::Prefs() const {
    return gameObject()->OwnerWorld().Service<fe::Prefs>();
}

int PhotoGalleryManager::lastPhotoId() const {
    return StoredCount::Read(Prefs(), lastPhotoIdKey, kMaxPhotoId);
}

void PhotoGalleryManager::SetLastPhotoId(int id) {
    Prefs().SetInt(lastPhotoIdKey, id);
}

std::string PhotoGalleryManager::LikesKey(int photoId) {
    return likesKeyPrefix + std::to_string(photoId);
}

std::string PhotoGalleryManager::GetPhotoUrl(int photoId) const {
    // Without a data folder the path would name the file system's root.
    const std::filesystem::path& folder = gameObject()->OwnerWorld().DataPath();
    if (folder.empty()) return {};
    return (folder / ("frostova_" + std::to_string(photoId) + ".png")).string();
}

void PhotoGalleryManager::SetActive(bool isActive) {
    OnPhotoGalleryActive.Raise(isActive);
}

// --- the list

std::vector<PhotoData> PhotoGalleryManager::LoadPhotoData() const {
    std::vector<PhotoData> photos;
    for (int id = 1, last = lastPhotoId(); id <= last; ++id)
        photos.push_back({id, Prefs().GetInt(LikesKey(id), 0), GetPhotoUrl(id)});
    return photos;
}

void PhotoGalleryManager::DeletePhotoData() {
    fe::ImageLoader* loader = gameObject()->OwnerWorld().FindService<fe::ImageLoader>();
    for (int id = 1, last = lastPhotoId(); id <= last; ++id) {
        Prefs().DeleteKey(LikesKey(id));
        std::string path = GetPhotoUrl(id);
        if (path.empty()) continue;
        if (loader) loader->Drop(path);
        std::error_code error;
        std::filesystem::remove(path, error); // a missing file is no error
        if (error) fe::Log::Error("could not delete {}: {}", path, error.message());
    }
    SetLastPhotoId(0);
    // Saves still running wrote keys that are gone now: if they fail, there is nothing to put back.
    for (PendingSave& save : pending_)
        save.counted = false;
    baseLikes_.clear();
    baseLastPhotoId_ = 0;
}

// --- saving

void PhotoGalleryManager::SavePhoto(int photoId, std::shared_ptr<const fe::Sprite> sprite, int likes,
                                    std::function<void()> OnComplete) {
    std::string path = GetPhotoUrl(photoId);
    if (path.empty()) {
        fe::Log::Error("photo {} is not saved: there is no data folder", photoId);
        return;
    }
    NoteKeysBeforeSave(photoId);
    std::uint64_t serial = ++nextSerial_;
    pending_.push_back({serial, photoId, likes, true, std::move(OnComplete), 0});
    Prefs().SetInt(LikesKey(photoId), likes);
    StartRoutine(_SavePhoto(serial, PixelCopy(sprite.get()), std::move(path)));
    if (lastPhotoId() < photoId) SetLastPhotoId(photoId);
}

bool PhotoGalleryManager::HasCountedSave(int photoId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [photoId](const PendingSave& s) { return s.counted && s.photoId == photoId; });
}

void PhotoGalleryManager::NoteKeysBeforeSave(int photoId) {
    bool anyCounted =
        std::any_of(pending_.begin(), pending_.end(), [](const PendingSave& s) { return s.counted; });
    if (!anyCounted) {
        baseLastPhotoId_ = lastPhotoId();
        baseLikes_.clear();
    }
    if (HasCountedSave(photoId)) return; // the first pending save of this id noted its like count
    const std::string key = LikesKey(photoId);
    baseLikes_[photoId] = Prefs().HasKey(key) ? std::optional<int>(Prefs().GetInt(key)) : std::nullopt;
}

fe::Routine PhotoGalleryManager::_SavePhoto(std::uint64_t serial, std::shared_ptr<const fe::PixelImage> image,
                                            std::string path) {
    co_await fe::NextFrame();
    fe::Ref<PhotoGalleryManager> self = this;
    // Atomic: the old file stays whole until the new one replaces it. A missing image fails, logged.
    // A folder the store has already reported unwritable (once, and on screen) is not logged per photo.
    bool logFailure = Prefs().SaveProblem().empty();
    gameObject()->OwnerWorld().Service<fe::PngEncoder>().SaveAsync(
        std::move(image), std::move(path),
        [self, serial](bool written) {
            if (self) self->OnSaveFinished(serial, written);
        },
        logFailure);
}

void PhotoGalleryManager::OnSaveFinished(std::uint64_t serial, bool written) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [serial](const PendingSave& s) { return s.serial == serial; });
    if (it == pending_.end()) return;
    PendingSave save = std::move(*it);
    pending_.erase(it);
    if (written && save.counted) {
        baseLastPhotoId_ = std::max(baseLastPhotoId_, save.photoId);
        if (HasCountedSave(save.photoId))
            baseLikes_[save.photoId] = save.likes;
        else
            baseLikes_.erase(save.photoId);
    }
    if (!written && save.counted) RestoreKeys(save);
    if (written && save.onComplete) save.onComplete();
    for (int i = 0; i < save.waitingShares; ++i) {
        if (written)
            OpenShareSheet(save.photoId);
        else
            LogShareResult(fe::ShareResult::Failed, ""); // nothing to send: the photo was never written
    }
}

// The gallery must not list a photo that was never written, nor forget one that was.
void PhotoGalleryManager::RestoreKeys(const PendingSave& failed) {
    if (!HasCountedSave(failed.photoId)) { // else a later save of this photo holds the like count
        const std::string key = LikesKey(failed.photoId);
        auto base = baseLikes_.find(failed.photoId);
        if (base != baseLikes_.end() && base->second)
            Prefs().SetInt(key, *base->second);
        else
            Prefs().DeleteKey(key);
        if (base != baseLikes_.end()) baseLikes_.erase(base);
    }
    int highest = baseLastPhotoId_;
    for (const PendingSave& save : pending_)
        if (save.counted) highest = std::max(highest, save.photoId);
    if (lastPhotoId() != highest) SetLastPhotoId(highest);
}

// --- sharing

void PhotoGalleryManager::SharePhoto(int photoId) {
    fe::Log::Info("SharePhoto photoId :  {}", photoId);
    if (GetPhotoUrl(photoId).empty()) {
        fe::Log::Error("photo {} is not shared: there is no data folder", photoId);
        return;
    }
    // Shared as soon as the screen takes input, the photo may still be on its way to the file.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        if (it->photoId == photoId) {
            ++it->waitingShares;
            return;
        }
    }
    OpenShareSheet(photoId);
}

void PhotoGalleryManager::OpenShareSheet(int photoId) {
    fe::ShareRequest request;
    request.file = GetPhotoUrl(photoId);
    request.subject = kShareSubject;
    request.text = kShareText;
    request.link = shareLink;
    request.onResult = [](fe::ShareResult result, const std::string& targetAppOrCopy) {
        if (result == fe::ShareResult::Failed && !targetAppOrCopy.empty()) {
            LogShareResult(result, "");
            if (SaveProblemNotice::instance)
                SaveProblemNotice::instance->Tell("Could not open the photo to share. It is saved as " +
                                                  targetAppOrCopy);
            return;
        }
        LogShareResult(result, targetAppOrCopy);
    };
    gameObject()->OwnerWorld().Service<fe::ShareSheet>().Share(std::move(request));
}

} // namespace frostova
