/*
 * Appends a copy of the given city, even one already listed.
 */
#include "foundation/content/CitiesData.h"

void CitiesData::RecruitData(const CityData& data) {
    cities.push_back(data);
}
