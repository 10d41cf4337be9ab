/*
 * Builds a shared iPhotoNode and copies the three library paths, the list index and the event name
 * into it unchanged.
 */
#include "scan/iPhotoNode.h"

std::shared_ptr<iPhotoNode> iPhotoNode::initWithiOPath(const QString& oPath, const QString& tPath,
                                                       const QString& iPath, int index,
                                                       const QString& eventName) {
    auto node = std::make_shared<iPhotoNode>();
    node->oPath = oPath;
    node->tPath = tPath;
    node->iPath = iPath;
    node->index = index;
    node->eventName = eventName;
    return node;
}
