import QtQuick
import QtTest
import Serelo.Common 1.0

TestCase {
    name: "SereloUtils"

    function test_padZeroStart_data() {
        return [
            { tag: "padded", value: 4, length: 2, text: "04" },
            { tag: "fraction cut off", value: 59.99, length: 2, text: "59" },
            { tag: "exact length", value: 30, length: 2, text: "30" },
            { tag: "longer kept whole", value: 120, length: 2, text: "120" },
            { tag: "zero", value: 0, length: 2, text: "00" },
            { tag: "no padding asked", value: 7, length: 0, text: "7" }
        ]
    }

    function test_padZeroStart(data) {
        compare(SereloUtilsJS.padZeroStart(data.value, data.length), data.text)
    }
}
