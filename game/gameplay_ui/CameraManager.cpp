#include "game/gameplay_ui/CameraManager.h"

namespace frostova {

fe::Ref<CameraManager> CameraManager::instance;

void CameraManager::InitCamera() {}
void CameraManager::MoveToPourStage() {}
void CameraManager::MoveToPullUpStage() {}
void CameraManager::MoveToPhotoModeStage() {}
void CameraManager::OnPhotoModeComplete() {}
void CameraManager::OnPointerDown() {}
void CameraManager::OnDrag() {}

} // namespace frostova
