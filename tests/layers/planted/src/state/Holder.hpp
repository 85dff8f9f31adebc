#pragma once
#include "match/Driver.hpp"
