#pragma once

#include <string>
#include <utility>

namespace services {

/// Puts a share of the devices into numbered groups, once and for good.
class ABTest {
public:
    float Percent;  // the share of devices in the test, 0 to 1
    std::string Name;
    int GroupCount;

    ABTest(float percent, std::string name, int groupCount)
        : Percent(percent), Name(std::move(name)), GroupCount(groupCount) {}

    /// The device's draw, 0 to 1: made and stored at the first read.
    float RandomNumber();
    bool IsInTest() { return RandomNumber() < Percent; }
    /// 1 to `GroupCount`; 0 outside the test.
    int GroupID();

private:
    float randomNumberCache = -1;
};

}  // namespace services
