// Reading and dumping skeleton files; see QXQXSSkeletonData.h. Lines are
// "Keyword: value" scanned with WhitespaceTable. Values that need a current
// model, bone or relation are dropped when none has been started yet, and a
// bone name that is not defined earlier in the file resolves to -1 (no bone)
// with one console line, so that a typo cannot silently re-parent bone 0.
#include "engine/animation/QXQXSSkeletonData.h"

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/model/QXOBJData.h"
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTokenizer.h"

#include <iostream> // Required for: std::cout

QXQXSSkeletonData::QXQXSSkeletonData() {
    modelMap["Null"] = nullptr;
}

// Out of line: QXOBJData is complete only here.
QXQXSSkeletonData::~QXQXSSkeletonData() = default;

void QXQXSSkeletonData::parse(const std::string& path) {
    uploadsModels = false;
    read(path);
    uploadsModels = true;
}

void QXQXSSkeletonData::beginFile(std::string path) {
    pathParser.parse(path);
}

int32_t QXQXSSkeletonData::boneIndex(const std::string& name) const {
    const auto found = boneIndexMap.find(name);
    return found == boneIndexMap.end() ? -1 : found->second;
}

void QXQXSSkeletonData::readLine(std::string line) {
    const std::string original = line;
    QXTokenizer tokenizer(line, WhitespaceTable);
    const std::string keyword = tokenizer.nextToken();

    // A bone named by a relation or the anchor; unknown names are reported.
    auto namedBone = [&]() {
        const std::string name = tokenizer.nextToken();
        const int32_t index = boneIndex(name);
        if (index < 0)
            std::cout << "Skeleton " << pathParser.path << ": no bone \"" << name
                      << "\" defined before \"" << keyword << "\"" << std::endl;
        return index;
    };
    QXBoneData* bone = bones.empty() ? nullptr : &bones.back();
    QXBoneRelationData* relation = relations.empty() ? nullptr : &relations.back();

    if (keyword == "Model:") {
        const std::string name = tokenizer.nextToken();
        models.push_back(std::make_unique<QXOBJData>());
        currentModel = models.back().get();
        modelMap[name] = currentModel;
    } else if (keyword == "File_Path:") {
        const std::string path = tokenizer.restOfLine();
        if (currentModel == nullptr) return;
        if (uploadsModels)
            currentModel->read(pathParser.context + path);
        else
            currentModel->parse(pathParser.context + path);
    } else if (keyword == "Bone:") {
        QXBoneData data;
        data.name = tokenizer.nextToken();
        bones.push_back(data);
        currentBoneIndex = static_cast<int32_t>(bones.size()) - 1;
        boneIndexMap[data.name] = currentBoneIndex;
    } else if (keyword == "Model_Name:") {
        if (bone == nullptr) return;
        bone->modelName = tokenizer.nextToken();
        const auto found = modelMap.find(bone->modelName);
        bone->model = found == modelMap.end() ? nullptr : found->second;
    } else if (keyword == "Translation:") {
        if (bone != nullptr) bone->translation = toVec4(tokenizer.restOfLine());
    } else if (keyword == "Extension:") {
        if (bone != nullptr) bone->extensions.push_back(toVec4(tokenizer.restOfLine()));
    } else if (keyword == "Relation:") {
        relations.push_back(QXBoneRelationData{});
        currentRelationIndex = static_cast<int32_t>(relations.size()) - 1;
    } else if (keyword == "Parent:") {
        if (relation != nullptr) relation->parent = namedBone();
    } else if (keyword == "Child:") {
        if (relation != nullptr) relation->child = namedBone();
    } else if (keyword == "Anchor_Bone:") {
        anchorBone = namedBone();
    } else {
        std::cout << original << std::endl;
    }
}

void QXQXSSkeletonData::endFile() {
    boneCount = currentBoneIndex + 1;
}

void QXQXSSkeletonData::print(std::string prefix) {
    std::cout << prefix << "Skeleton Data:" << std::endl;
    const std::string bonePrefix = prefix + "\t";
    for (const QXBoneData& bone : bones) {
        std::cout << bonePrefix << "Bone: " << bone.name << std::endl;
        std::cout << bonePrefix << "\tModel: " << bone.modelName << std::endl;
        bone.translation.print(bonePrefix + "\t");
        for (const QXVec4& extension : bone.extensions)
            extension.print(bonePrefix + "\t");
    }
    for (const QXBoneRelationData& relation : relations) {
        std::cout << bonePrefix << "Bone Relation Data:" << std::endl;
        std::cout << bonePrefix << "\tParent Bone: " << static_cast<uint32_t>(relation.parent)
                  << std::endl;
        std::cout << bonePrefix << "\tChild Bone: " << static_cast<uint32_t>(relation.child)
                  << std::endl;
    }
}

std::unique_ptr<QXSkeleton>
QXQXSSkeletonData::createSkeleton(QXQXAChoreographyManagerData& choreography) const {
    auto skeleton = std::make_unique<QXSkeleton>();
    for (const QXBoneData& data : bones) {
        auto bone = std::make_unique<QXBone>();
        bone->model = data.model;
        bone->translation = data.translation;
        bone->extensionPoints = data.extensions;
        bone->extensionPointsCopy = data.extensions;
        skeleton->bones.push_back(std::move(bone));
        skeleton->boneCount += 1;
    }

    const int32_t count = skeleton->boneCount;
    const bool anchorValid = anchorBone >= 0 && anchorBone < count;
    // The tree keeps the first parent of each bone and never makes the root a
    // child: then everything reachable from the root is a finite tree, drawn
    // once per bone, whatever cycles or second parents a file describes.
    std::vector<bool> hasParent(static_cast<size_t>(count), false);
    for (const QXBoneRelationData& relation : relations) {
        const bool inRange = relation.parent >= 0 && relation.parent < count &&
                             relation.child >= 0 && relation.child < count;
        if (!inRange || relation.parent == relation.child) continue;
        if (hasParent[relation.child] || (anchorValid && relation.child == anchorBone)) continue;
        hasParent[relation.child] = true;
        skeleton->bones[relation.parent]->children.push_back(skeleton->bones[relation.child].get());
    }
    skeleton->root = anchorValid ? skeleton->bones[anchorBone].get() : nullptr;

    skeleton->playerList = choreography.createPlayers();
    skeleton->currentPlayer = skeleton->playerList->startingPlayer;
    skeleton->queuedPlayer = nullptr;
    return skeleton;
}
