// A skeleton file (.qxs; character files .ryc share the format): the bone
// models, the bones with their joint offsets, the parent/child relations and
// the anchor bone. Read once at start-up and shared by every QXSkeleton made
// from it; it owns its models for the whole run. Bone indices are positions
// in `bones`; -1 means "no bone" (an unknown name or a missing line).
#pragma once

#include "engine/animation/QXBoneData.h"
#include "engine/animation/QXBoneRelationData.h"
#include "engine/text/QXFilePathParser.h"
#include "engine/text/QXTextFileStreamReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct QXOBJData;
struct QXQXAChoreographyManagerData;
struct QXSkeleton;

struct QXQXSSkeletonData : QXTextFileStreamReader {
    QXFilePathParser pathParser; // of the skeleton file; context prefixes model paths
    std::map<std::string, QXOBJData*> modelMap;     // starts with "Null" -> no model
    std::map<std::string, int32_t> boneIndexMap;    // bone name -> index in bones
    std::vector<std::unique_ptr<QXOBJData>> models; // created by this file, in creation order
    std::vector<QXBoneData> bones;                  // in file order
    std::vector<QXBoneRelationData> relations;      // in file order
    QXOBJData* currentModel = nullptr;
    int32_t anchorBone = -1;
    int32_t currentBoneIndex = -1;
    int32_t currentRelationIndex = -1;
    int32_t boneCount = 0;     // set at the end of the file
    bool uploadsModels = true; // false while parse() reads

    QXQXSSkeletonData();
    ~QXQXSSkeletonData() override;

    // Reads the file like read() but only parses the bone models, without
    // the GL upload: for tools and tests that have no GL context.
    void parse(const std::string& path);

    void beginFile(std::string path) override;
    void readLine(std::string line) override;
    void print(std::string prefix) override;
    void endFile() override;

    // The index of a bone of this file, or -1 when no bone has that name.
    int32_t boneIndex(const std::string& name) const;

    // A new instance bound to the choreography's stance sets; the caller owns it.
    std::unique_ptr<QXSkeleton> createSkeleton(QXQXAChoreographyManagerData& choreography) const;
};
