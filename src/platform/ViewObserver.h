// Views of an event are told about changes with a numeric hint and the record concerned.
#pragma once

class COrvaneObject;

class IViewObserver {
public:
    virtual ~IViewObserver() = default;
    virtual void OnUpdate(int hint, COrvaneObject* record) = 0;
};
