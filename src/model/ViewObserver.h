// Views of an event are told what changed and which record it concerns.
#pragma once

#include "model/Change.h"

class COrvaneObject;

class IViewObserver {
public:
    virtual ~IViewObserver() = default;
    virtual void OnUpdate(Change change, COrvaneObject* record) = 0;
};
