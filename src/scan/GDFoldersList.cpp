/*
 * Makes Drive folder-tree nodes holding their fields' default values.
 */
#include "scan/GDFoldersList.h"

std::shared_ptr<GDFoldersList> GDFoldersList::init() { return std::make_shared<GDFoldersList>(); }
