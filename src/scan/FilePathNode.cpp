/*
 * Makes a scan-list entry for a path, checked for the next Scan Now.
 */
#include "scan/FilePathNode.h"

std::shared_ptr<FilePathNode> FilePathNode::initWithPathForFile(const QString& path) {
    auto node = std::make_shared<FilePathNode>();
    node->filePath = path;
    node->state = 1;
    return node;
}
