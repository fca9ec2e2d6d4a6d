<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>BarcodeDataRules</name>
    <message>
        <source>숫자 12자리 (검사 숫자까지 13자리)</source>
        <translation>12 digits (13 with the check digit)</translation>
    </message>
    <message>
        <source>숫자 7자리 (검사 숫자까지 8자리)</source>
        <translation>7 digits (8 with the check digit)</translation>
    </message>
    <message>
        <source>ISBN 숫자 10자리 또는 978, 979로 시작하는 13자리 (검사 숫자 포함)</source>
        <translation>An ISBN of 10 digits, or 13 digits starting with 978 or 979 (check digit included)</translation>
    </message>
    <message>
        <source>숫자와 &apos;-&apos;</source>
        <translation>Digits and &apos;-&apos;</translation>
    </message>
    <message>
        <source>숫자 (80자리 이하)</source>
        <translation>Digits (up to 80)</translation>
    </message>
    <message>
        <source>숫자 (45자리 이하)</source>
        <translation>Digits (up to 45)</translation>
    </message>
    <message>
        <source>영문 대문자, 숫자, 공백과 - . $ / + % (85자 이하)</source>
        <translation>Capital letters, digits, space and - . $ / + % (up to 85 characters)</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (라틴 문자)</source>
        <translation>Letters, digits and symbols (Latin characters)</translation>
    </message>
    <message>
        <source>GS1 응용 식별자 형식, 예) (01)09501101530003</source>
        <translation>GS1 application identifier format, e.g. (01)09501101530003</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (ASCII, 85자 이하)</source>
        <translation>Letters, digits and symbols (ASCII, up to 85 characters)</translation>
    </message>
    <message>
        <source>숫자 (90자리 이하)</source>
        <translation>Digits (up to 90)</translation>
    </message>
    <message>
        <source>숫자 13자리 (검사 숫자까지 14자리)</source>
        <translation>13 digits (14 with the check digit)</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (ASCII, 107자 이하)</source>
        <translation>Letters, digits and symbols (ASCII, up to 107 characters)</translation>
    </message>
    <message>
        <source>영문 대문자, 숫자, 공백과 - . $ / + % (30자 이하)</source>
        <translation>Capital letters, digits, space and - . $ / + % (up to 30 characters)</translation>
    </message>
    <message>
        <source>숫자와 - $ : / . +, 앞뒤에 시작/끝 문자 A, B, C, D (예: A123456B)</source>
        <translation>Digits and - $ : / . +, between start/stop characters A, B, C or D (e.g. A123456B)</translation>
    </message>
    <message>
        <source>숫자 (65자리 이하)</source>
        <translation>Digits (up to 65)</translation>
    </message>
    <message>
        <source>숫자와 영문 A~F (65자 이하)</source>
        <translation>Digits and letters A to F (up to 65 characters)</translation>
    </message>
    <message>
        <source>숫자 11자리 (검사 숫자까지 12자리)</source>
        <translation>11 digits (12 with the check digit)</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (ASCII, 30자 이하)</source>
        <translation>Letters, digits and symbols (ASCII, up to 30 characters)</translation>
    </message>
    <message>
        <source>숫자와 X (60자리 이하)</source>
        <translation>Digits and X (up to 60)</translation>
    </message>
    <message>
        <source>숫자 8자리 이하</source>
        <translation>Up to 8 digits</translation>
    </message>
    <message>
        <source>숫자 6자리 (앞의 0까지 7자리, 검사 숫자까지 8자리)</source>
        <translation>6 digits (7 with the leading 0, 8 with the check digit)</translation>
    </message>
    <message>
        <source>숫자 7자리 이하</source>
        <translation>Up to 7 digits</translation>
    </message>
    <message>
        <source>3부터 131070까지의 수</source>
        <translation>A number from 3 to 131070</translation>
    </message>
    <message>
        <source>4부터 64570080까지의 수</source>
        <translation>A number from 4 to 64570080</translation>
    </message>
    <message>
        <source>숫자 13자리</source>
        <translation>13 digits</translation>
    </message>
    <message>
        <source>숫자 5자리</source>
        <translation>5 digits</translation>
    </message>
    <message>
        <source>숫자 9자리 (예: 12345-6789)</source>
        <translation>9 digits (e.g. 12345-6789)</translation>
    </message>
    <message>
        <source>숫자 11자리</source>
        <translation>11 digits</translation>
    </message>
    <message>
        <source>숫자 11자리 또는 13자리</source>
        <translation>11 or 13 digits</translation>
    </message>
    <message>
        <source>숫자 20자리의 추적 번호와 &apos;-&apos; 뒤의 우편번호 5, 9 또는 11자리</source>
        <translation>A 20-digit tracking number and, after &apos;-&apos;, a ZIP code of 5, 9 or 11 digits</translation>
    </message>
    <message>
        <source>숫자 17자리 (검사 숫자까지 18자리)</source>
        <translation>17 digits (18 with the check digit)</translation>
    </message>
    <message>
        <source>숫자 13자리 이하</source>
        <translation>Up to 13 digits</translation>
    </message>
    <message>
        <source>0 또는 1로 시작하는 숫자 13자리 이하</source>
        <translation>Up to 13 digits starting with 0 or 1</translation>
    </message>
    <message>
        <source>숫자 11자리 이하</source>
        <translation>Up to 11 digits</translation>
    </message>
    <message>
        <source>영문 대문자와 숫자 (50자 이하)</source>
        <translation>Capital letters and digits (up to 50 characters)</translation>
    </message>
    <message>
        <source>영문 대문자와 숫자 (18자 이하)</source>
        <translation>Capital letters and digits (up to 18 characters)</translation>
    </message>
    <message>
        <source>숫자 8자리 (고객 정보까지 13, 16, 18 또는 23자리)</source>
        <translation>8 digits (13, 16, 18 or 23 with customer information)</translation>
    </message>
    <message>
        <source>숫자 8자리</source>
        <translation>8 digits</translation>
    </message>
    <message>
        <source>영문 대문자, 숫자와 &apos;-&apos; (20자 이하)</source>
        <translation>Capital letters, digits and &apos;-&apos; (up to 20 characters)</translation>
    </message>
    <message>
        <source>영문 대문자, 숫자, 공백과 - . $ / + %</source>
        <translation>Capital letters, digits, space and - . $ / + %</translation>
    </message>
    <message>
        <source>D, A, F, T 글자</source>
        <translation>The letters D, A, F and T</translation>
    </message>
    <message>
        <source>숫자 6자리 (예: 123-456)</source>
        <translation>6 digits (e.g. 123-456)</translation>
    </message>
    <message>
        <source>영문 대문자와 숫자 17자 (I, O, Q 제외)</source>
        <translation>17 capital letters and digits (no I, O or Q)</translation>
    </message>
    <message>
        <source>영문 대문자와 숫자 28자</source>
        <translation>28 capital letters and digits</translation>
    </message>
    <message>
        <source>영문 대문자(O 제외)와 숫자 7~18자</source>
        <translation>7 to 18 capital letters (no O) and digits</translation>
    </message>
    <message>
        <source>Mailmark 형식의 영문 대문자, 숫자와 공백 22~26자</source>
        <translation>22 to 26 capital letters, digits and spaces in Mailmark format</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (ASCII, 60자 이하)</source>
        <translation>Letters, digits and symbols (ASCII, up to 60 characters)</translation>
    </message>
    <message>
        <source>한글을 포함한 모든 문자</source>
        <translation>Any characters, Korean included</translation>
    </message>
    <message>
        <source>한글을 포함한 모든 문자 (크기를 고르면 그 크기에 들어가는 만큼)</source>
        <translation>Any characters, Korean included (with a size chosen, as much as fits that size)</translation>
    </message>
    <message>
        <source>한글을 포함한 모든 문자 (짧은 값)</source>
        <translation>Any characters, Korean included (short values)</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (93자 이하)</source>
        <translation>Letters, digits and symbols (up to 93 characters)</translation>
    </message>
    <message>
        <source>짧은 값 (숫자 35자리, 영문 대문자 21자 이하)</source>
        <translation>Short values (up to 35 digits or 21 capital letters)</translation>
    </message>
    <message>
        <source>한글과 한자를 포함한 모든 문자</source>
        <translation>Any characters, Korean and Chinese characters included</translation>
    </message>
    <message>
        <source>한글을 포함한 모든 문자 (버전을 고르면 그 크기에 들어가는 만큼)</source>
        <translation>Any characters, Korean included (with a version chosen, as much as fits that size)</translation>
    </message>
    <message>
        <source>영문, 숫자와 기호 (ASCII)</source>
        <translation>Letters, digits and symbols (ASCII)</translation>
    </message>
    <message>
        <source>0부터 255까지의 수</source>
        <translation>A number from 0 to 255</translation>
    </message>
    <message>
        <source>바코드 값을 입력하십시오.</source>
        <translation>Enter the barcode value.</translation>
    </message>
    <message>
        <source>더 큰 크기나 낮은 오류 정정 수준의 모드를 고르십시오.</source>
        <translation>Choose a mode with a larger size or a lower error correction level.</translation>
    </message>
</context>
<context>
    <name>BarcodeErrors</name>
    <message>
        <source>정상</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>바코드 값의 길이가 맞지 않습니다.</source>
        <translation>The barcode value has the wrong length.</translation>
    </message>
    <message>
        <source>바코드로 만들 수 없는 값입니다.</source>
        <translation>This value cannot be made into a barcode.</translation>
    </message>
    <message>
        <source>검사 숫자가 맞지 않습니다.</source>
        <translation>The check digit is wrong.</translation>
    </message>
    <message>
        <source>바코드 종류나 모드가 올바르지 않습니다.</source>
        <translation>The barcode type or mode is not valid.</translation>
    </message>
    <message>
        <source>메모리가 부족합니다.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>바코드를 만들 수 없습니다.</source>
        <translation>The barcode cannot be made.</translation>
    </message>
</context>
<context>
    <name>BarcodeFormChecks</name>
    <message>
        <source>가장 가는 바의 굵기가 %1 mm로 %2 dpi 프린터의 한 점(%3 mm)보다 가늘어 제대로 인쇄되지 않을 수 있습니다. 바코드를 더 크게 하십시오.</source>
        <translation>The narrowest bar is %1 mm wide, thinner than one dot of a %2 dpi printer (%3 mm), and may not print properly. Make the barcode larger.</translation>
    </message>
</context>
<context>
    <name>BarcodeKindList</name>
    <message>
        <source>자주 쓰는 바코드</source>
        <translation>Common Barcodes</translation>
    </message>
    <message>
        <source>1차원 바코드</source>
        <translation>Linear Barcodes</translation>
    </message>
    <message>
        <source>2차원 바코드</source>
        <translation>2D Barcodes</translation>
    </message>
    <message>
        <source>우편 바코드</source>
        <translation>Postal Barcodes</translation>
    </message>
    <message>
        <source>물류 바코드</source>
        <translation>Logistics Barcodes</translation>
    </message>
</context>
<context>
    <name>BarcodePlaceholderStatus</name>
    <message>
        <source>자리표시자 오류: %1</source>
        <translation>Placeholder error: %1</translation>
    </message>
    <message>
        <source> 자리표시자: 인쇄할 때 채워집니다.</source>
        <translation> Placeholders: filled in when printing.</translation>
    </message>
    <message>
        <source>바코드 데이터목록이 연결되지 않아 필드 값을 알 수 없으므로, 바코드 종류에 맞는지는 인쇄할 때 검사합니다.</source>
        <translation>No barcode data list is connected, so the field values are unknown; whether they suit the barcode type is checked when printing.</translation>
    </message>
    <message>
        <source>바코드 데이터목록에 없는 필드: %1. 이대로는 인쇄되지 않습니다.</source>
        <translation>Fields not in the barcode data list: %1. It will not print like this.</translation>
    </message>
    <message>
        <source>현재 레코드로 채운 값 &quot;%1&quot;을(를) 검사했습니다.</source>
        <translation>Checked the value filled in from the current record: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>BarcodeSymbologies</name>
    <message>
        <source>우편번호 (Korea Post)</source>
        <translation>Postal Code (Korea Post)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>보안 수준 %1</source>
        <translation>Security Level %1</translation>
    </message>
    <message>
        <source>%1열</source>
        <translation>Columns: %1</translation>
    </message>
    <message>
        <source>버전 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>모드 4</source>
        <translation>Mode 4</translation>
    </message>
    <message>
        <source>모드 5</source>
        <translation>Mode 5</translation>
    </message>
    <message>
        <source>모드 6</source>
        <translation>Mode 6</translation>
    </message>
    <message>
        <source>오류 정정 %1</source>
        <translation>Error Correction %1</translation>
    </message>
</context>
<context>
    <name>CatalogueTable</name>
    <message>
        <source>&apos;%1&apos;은(는) %2에 맞는 숫자가 아닙니다.</source>
        <translation>&apos;%1&apos; is not a valid number for %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n칸(%1*%2)</source>
        <translation>
            <numerusform>%n cell (%1*%2)</numerusform>
            <numerusform>%n cells (%1*%2)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentNaming</name>
    <message>
        <source>라벨%1.%2</source>
        <translation>Label%1.%2</translation>
    </message>
</context>
<context>
    <name>EditPolicy</name>
    <message>
        <source>개체 만들기</source>
        <translation>Create Object</translation>
    </message>
    <message>
        <source>글상자 만들기</source>
        <translation>Create Text Box</translation>
    </message>
    <message>
        <source>글자 입력</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>끌어서 복사</source>
        <translation>Drag Copy</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>순서 바꾸기</source>
        <translation>Change Order</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>대칭</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>서식</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>선 두께</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>선 모양</source>
        <translation>Line Style</translation>
    </message>
    <message>
        <source>도형 모양</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>속성 변경</source>
        <translation>Change Properties</translation>
    </message>
    <message>
        <source>원본 크기로</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>전체적용</source>
        <translation>Apply to All</translation>
    </message>
    <message>
        <source>용지 방향</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>페이지 추가</source>
        <translation>Add Page</translation>
    </message>
    <message>
        <source>페이지 삭제</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>격자 보기</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>자료보내기</source>
        <translation>Send Data</translation>
    </message>
</context>
<context>
    <name>ImageProperties</name>
    <message>
        <source>그림 파일을 열 수 없습니다: %1
%2</source>
        <translation>Cannot open the picture file: %1
%2</translation>
    </message>
    <message>
        <source>그림을 읽을 수 없습니다: %1
%2</source>
        <translation>Cannot read the picture: %1
%2</translation>
    </message>
    <message>
        <source>그림에 화소가 없습니다.</source>
        <translation>The picture has no pixels.</translation>
    </message>
    <message>
        <source>그림이 비어 있습니다.</source>
        <translation>The picture is empty.</translation>
    </message>
</context>
<context>
    <name>JobCount</name>
    <message>
        <source>인쇄할 라벨이 없습니다.</source>
        <translation>There are no labels to print.</translation>
    </message>
    <message>
        <source>라벨 %1개, 용지 %2장</source>
        <translation>%1 label(s), %2 sheet(s)</translation>
    </message>
    <message>
        <source>%1번째 칸부터</source>
        <translation>from cell %1</translation>
    </message>
    <message>
        <source>같은 장 %1부씩</source>
        <translation>%1 copies of each sheet</translation>
    </message>
</context>
<context>
    <name>LegacyImport</name>
    <message>
        <source>데이터 파일을 찾을 수 없습니다 : %1</source>
        <translation>Cannot find the data file: %1</translation>
    </message>
    <message>
        <source>라벨 용지 정보가 없어 개체에 맞춘 한 칸 용지를 사용합니다.</source>
        <translation>The file has no label paper information; a one-cell paper fitted to the objects is used.</translation>
    </message>
</context>
<context>
    <name>MissingFonts</name>
    <message>
        <source>
글꼴 &quot;%1&quot; 대신 &quot;%2&quot;(으)로 표시합니다.</source>
        <translation>
Shown in &quot;%2&quot; instead of the font &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>개체의 글꼴이 이 컴퓨터에 설치되어 있지 않습니다.</source>
        <translation>The object&apos;s font is not installed on this computer.</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>#,##0 이나 #,##0.00 처럼 쓰십시오.</source>
        <translation>Write it like #,##0 or #,##0.00.</translation>
    </message>
    <message>
        <source>숫자 형식 &quot;%1&quot;을(를) 알 수 없습니다. %2</source>
        <translation>Unknown number format &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>숫자 형식 &quot;%1&quot;의 자리 &quot;%2&quot;이(가) 올바르지 않습니다. %3</source>
        <translation>The digits &quot;%2&quot; of the number format &quot;%1&quot; are not valid. %3</translation>
    </message>
    <message>
        <source>숫자 형식 &quot;%1&quot;의 소수 자리가 %2개로 %3개를 넘습니다.</source>
        <translation>The number format &quot;%1&quot; has %2 decimal places, more than %3.</translation>
    </message>
</context>
<context>
    <name>ObjectPlacement</name>
    <message>
        <source>여기에 입력</source>
        <translation>Type here</translation>
    </message>
    <message>
        <source>큐일라벨 2차원 바코드</source>
        <translation>QuillLabel 2D Barcode</translation>
    </message>
    <message>
        <source>워드아트 </source>
        <translation>Word Art </translation>
    </message>
</context>
<context>
    <name>ObjectProperties</name>
    <message>
        <source>%1에 없는 값입니다.</source>
        <translation>This value is not one of %1.</translation>
    </message>
    <message>
        <source>바꿀 수 없는 값입니다.</source>
        <translation>This value cannot be changed.</translation>
    </message>
</context>
<context>
    <name>ObjectPropertiesBarcodes</name>
    <message>
        <source>바코드 값을 입력하십시오.</source>
        <translation>Enter the barcode value.</translation>
    </message>
    <message>
        <source>(그림 없음)</source>
        <translation>(No picture)</translation>
    </message>
    <message>
        <source>그림 파일은 자세히… 단추의 대화 상자에서 바꾸십시오.</source>
        <translation>Change the picture file in the dialog of the More… button.</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>그림 파일</source>
        <translation>Picture File</translation>
    </message>
    <message>
        <source>바코드 종류</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>글자 표시</source>
        <translation>Show Text</translation>
    </message>
    <message>
        <source>늘이기</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>비율 유지</source>
        <translation>Keep Proportions</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Center</translation>
    </message>
</context>
<context>
    <name>ObjectPropertiesGeometry</name>
    <message>
        <source>회전은 0°, 90°, 180°, 270° 가운데 하나입니다.</source>
        <translation>The rotation is one of 0°, 90°, 180° and 270°.</translation>
    </message>
    <message>
        <source>90°의 배수가 아닌 각도로 돌아간 개체는 대화 상자에서 돌리십시오.</source>
        <translation>Rotate an object turned by an angle that is not a multiple of 90° in its dialog.</translation>
    </message>
    <message>
        <source>그리기 순서는 개체를 하나만 골랐을 때 바꿀 수 있습니다.</source>
        <translation>The drawing order can be changed only with one object selected.</translation>
    </message>
    <message>
        <source>너비</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>그리기 순서</source>
        <translation>Drawing Order</translation>
    </message>
</context>
<context>
    <name>ObjectPropertiesSerial</name>
    <message>
        <source>시작 번호</source>
        <translation>Start Number</translation>
    </message>
    <message>
        <source>증가값</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>끝 번호</source>
        <translation>End Number</translation>
    </message>
    <message>
        <source>머리말</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>꼬리말</source>
        <translation>Suffix</translation>
    </message>
</context>
<context>
    <name>ObjectPropertiesShapes</name>
    <message>
        <source>표의 칸은 모두 %1개를 넘을 수 없습니다.</source>
        <translation>A table cannot have more than %1 cells in all.</translation>
    </message>
    <message>
        <source>워드아트의 글을 입력하십시오.</source>
        <translation>Enter the word art&apos;s text.</translation>
    </message>
    <message>
        <source>워드아트의 글은 %1자를 넘을 수 없습니다.</source>
        <translation>The word art&apos;s text cannot be longer than %1 characters.</translation>
    </message>
    <message>
        <source>사선</source>
        <translation>Diagonal Line</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>세로선</source>
        <translation>Vertical Line</translation>
    </message>
    <message>
        <source>정사각형</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>둥근사각형</source>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>둥근 정사각형</source>
        <translation>Rounded Square</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>타원형</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>원형</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>삼각형</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>직각삼각형</source>
        <translation>Right Triangle</translation>
    </message>
    <message>
        <source>평행사변형</source>
        <translation>Parallelogram</translation>
    </message>
    <message>
        <source>사다리꼴</source>
        <translation>Trapezoid</translation>
    </message>
    <message>
        <source>마름모</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>오각형</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>육각형</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>팔각형</source>
        <translation>Octagon</translation>
    </message>
    <message>
        <source>십자형</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>선 두께</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>글</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>칸 수</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>도형 모양</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>선 색</source>
        <translation>Line Color</translation>
    </message>
    <message>
        <source>선 모양</source>
        <translation>Line Style</translation>
    </message>
    <message>
        <source>실선</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>파선</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>점선</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>채우기 색</source>
        <translation>Fill Color</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>한 가지 색</source>
        <translation>One Color</translation>
    </message>
    <message>
        <source>두 가지 색</source>
        <translation>Two Colors</translation>
    </message>
    <message>
        <source>시작색</source>
        <translation>Start Color</translation>
    </message>
    <message>
        <source>종료색</source>
        <translation>End Color</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>세로</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>가로</source>
        <translation>Horizontal</translation>
    </message>
</context>
<context>
    <name>ObjectPropertiesText</name>
    <message>
        <source>글꼴 이름을 입력하십시오.</source>
        <translation>Enter a font name.</translation>
    </message>
    <message>
        <source>글자 크기는 1에서 999 사이의 정수여야 합니다.</source>
        <translation>The font size must be a whole number from 1 to 999.</translation>
    </message>
    <message>
        <source>필드 이름을 입력하십시오.</source>
        <translation>Enter a field name.</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>글자</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>굵게</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>글자색</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>자동 줄바꿈</source>
        <translation>Word Wrap</translation>
    </message>
    <message>
        <source>크기에 맞게 줄이기</source>
        <translation>Shrink to Fit</translation>
    </message>
    <message>
        <source>테두리와 바탕</source>
        <translation>Border and Background</translation>
    </message>
    <message>
        <source>필드</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>존칭</source>
        <translation>Honorific</translation>
    </message>
    <message>
        <source>숫자 형식</source>
        <translation>Number Format</translation>
    </message>
</context>
<context>
    <name>PaperCatalogue</name>
    <message>
        <source>제품코드 %1은(는) 이미 있습니다.</source>
        <translation>The product code %1 already exists.</translation>
    </message>
    <message>
        <source>가로갯수와 세로갯수는 1 이상이어야 합니다.</source>
        <translation>The numbers across and down must be at least 1.</translation>
    </message>
    <message>
        <source>라벨의 너비와 높이가 0보다 커야 합니다.</source>
        <translation>The label&apos;s width and height must be greater than 0.</translation>
    </message>
    <message>
        <source>바꿀 제품이 없습니다.</source>
        <translation>There is no product to change.</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>라벨</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>PDF 파일을 저장할 수 없습니다.
%1
%2</source>
        <translation>Cannot save the PDF file.
%1
%2</translation>
    </message>
    <message>
        <source>PDF 파일을 저장할 수 없습니다.
파일 이름을 입력 하십시오.</source>
        <translation>Cannot save the PDF file.
Enter a file name.</translation>
    </message>
    <message>
        <source>%1 폴더가 없습니다.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 은(는) 폴더가 아닙니다.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>같은 이름의 폴더가 있습니다.</source>
        <translation>A folder of the same name exists.</translation>
    </message>
    <message>
        <source>%1 폴더에 쓸 수 있는 권한이 없습니다.</source>
        <translation>You have no permission to write to the folder %1.</translation>
    </message>
    <message>
        <source>이 파일을 바꿀 수 있는 권한이 없습니다.</source>
        <translation>You have no permission to replace this file.</translation>
    </message>
    <message>
        <source>%1 파일이 이미 있습니다. 바꾸시겠습니까?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>PDF 파일을 저장했습니다.
%1

지금 여시겠습니까?</source>
        <translation>The PDF file was saved.
%1

Do you want to open it now?</translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>빈 자리표시자 {}가 있습니다. 중괄호 자체는 {{ 로 쓰십시오.</source>
        <translation>There is an empty placeholder {}. Write a brace itself as {{.</translation>
    </message>
    <message>
        <source>{%1}: 일련번호 자릿수는 1에서 %2 사이여야 합니다.</source>
        <translation>{%1}: the serial number&apos;s width must be from 1 to %2 digits.</translation>
    </message>
    <message>
        <source>{%1}: 날짜 뒤에는 +일수 또는 -일수(36500일 이내)를 쓰십시오.</source>
        <translation>{%1}: after the date, write +days or -days (up to 36500 days).</translation>
    </message>
    <message>
        <source>{%1}: 날짜 형식이 비어 있습니다.</source>
        <translation>{%1}: the date format is empty.</translation>
    </message>
    <message>
        <source>날짜 형식이 %1자로 %2자를 넘습니다.</source>
        <translation>The date format is %1 characters long, more than %2.</translation>
    </message>
    <message>
        <source>{%1}: 콜론 앞에 필드 이름이 없습니다.</source>
        <translation>{%1}: there is no field name before the colon.</translation>
    </message>
    <message>
        <source>{%1}: %2 필드 이름에 콜론이 있으면 끝에 콜론을 하나 더 쓰십시오({%1:}).</source>
        <translation>{%1}: %2 If the field name has a colon, write one more colon at the end ({%1:}).</translation>
    </message>
    <message>
        <source>%1번째 글자의 { 에 닫는 } 가 없습니다. 중괄호 자체는 {{ 로 쓰십시오.</source>
        <translation>The { at character %1 has no closing }. Write a brace itself as {{.</translation>
    </message>
</context>
<context>
    <name>PostalCodeBarcode</name>
    <message>
        <source>정상</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>우편번호 입력 오류.</source>
        <translation>Postal code input error.</translation>
    </message>
</context>
<context>
    <name>PostalCodes</name>
    <message>
        <source>우편번호 자료에 ZIPCODE와 ADDRESS 필드가 없습니다.</source>
        <translation>The postal code data have no ZIPCODE and ADDRESS fields.</translation>
    </message>
</context>
<context>
    <name>PrintComposer</name>
    <message>
        <source>%1장 인쇄, %2번째 장에서 중지: %3</source>
        <translation>%1 sheet(s) printed, stopped at sheet %2: %3</translation>
    </message>
    <message>
        <source>데이터목록</source>
        <translation>Data list</translation>
    </message>
    <message>
        <source>일련번호 %1 ~ %2</source>
        <translation>Serial number %1 to %2</translation>
    </message>
    <message>
        <source>인쇄할 장수가 %1장으로 한 번에 인쇄할 수 있는 %2장을 넘습니다. 일련번호나 자료를 나누어 인쇄 하십시오.</source>
        <translation>There are %1 sheets to print, more than the %2 that can be printed at once. Print the serial numbers or records in parts.</translation>
    </message>
    <message numerus="yes">
        <source>가장 작은 크기에서도 글자가 잘립니다: 라벨 %n장의 글자가 잘려 인쇄되었습니다.</source>
        <translation>
            <numerusform>Text is cut off even at the smallest size: the text of %n label was printed cut off.</numerusform>
            <numerusform>Text is cut off even at the smallest size: the text of %n labels was printed cut off.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintComposerChecks</name>
    <message>
        <source>일련번호 %1 ~ %2의 증가값 %3으로는 끝 번호에 도달할 수 없습니다. 일련번호 설정을 확인 하십시오.</source>
        <translation>The serial number %1 to %2 never reaches its end number with the increment %3. Check the serial number settings.</translation>
    </message>
    <message>
        <source>데이터목록의 자료는 %1개입니다</source>
        <translation>the data list has %1 record(s)</translation>
    </message>
    <message>
        <source>부분 인쇄할 라벨은 %1장입니다</source>
        <translation>part print asks for %1 label(s)</translation>
    </message>
    <message>
        <source>%1번째 개체인 일련번호(&quot;%2&quot;)는 %3부터 %4까지 %5씩 %6장만 번호를 매기는데 %7. 일련번호의 범위를 넓히거나 %6장 이하로 부분 인쇄 하십시오.</source>
        <translation>Object %1, the serial number (&quot;%2&quot;), numbers only %6 label(s) from %3 to %4 in steps of %5, but %7. Widen the serial number&apos;s range or print %6 label(s) or fewer in part.</translation>
    </message>
</context>
<context>
    <name>PrintComposerSheets</name>
    <message>
        <source>바코드 내용 &quot;%1&quot;(%2)을(를) 바코드로 만들 수 없습니다: %3</source>
        <translation>The barcode content &quot;%1&quot; (%2) cannot be made into a barcode: %3</translation>
    </message>
</context>
<context>
    <name>PrintDataList</name>
    <message>
        <source>%1 파일을 찾을 수 없습니다.</source>
        <translation>Cannot find the file %1.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>%1 데이터목록을 열 수 없습니다.
%2</source>
        <translation>Cannot open the %1 data list.
%2</translation>
    </message>
    <message>
        <source>바코드는 라벨과 다른 데이터목록 %1에서 채웁니다 (라벨: %2). 필드 넣기는 %1의 필드를 보여 줍니다.</source>
        <translation>Barcodes are filled from a data list other than the label&apos;s, %1 (label: %2). Insert Field shows the fields of %1.</translation>
    </message>
    <message>
        <source>바코드</source>
        <translation>barcode</translation>
    </message>
    <message>
        <source>라벨</source>
        <translation>label</translation>
    </message>
</context>
<context>
    <name>PrintPlaceholders</name>
    <message>
        <source>필드라벨</source>
        <translation>field label</translation>
    </message>
    <message>
        <source>바코드</source>
        <translation>barcode</translation>
    </message>
    <message>
        <source>글상자</source>
        <translation>text box</translation>
    </message>
    <message>
        <source>%1번째 개체(%2)</source>
        <translation>object %1 (%2)</translation>
    </message>
    <message>
        <source>%1쪽 %2번째 칸 %3</source>
        <translation>page %1 cell %2 %3</translation>
    </message>
    <message>
        <source>%1: 채운 글이 %2번째 자료에서 %3자로 한 개체의 한도 %4자를 넘습니다. 자리표시자나 자료를 줄이십시오.</source>
        <translation>%1: in record %2 the filled text is %3 characters long, more than the %4 one object can hold. Shorten the placeholders or the data.</translation>
    </message>
    <message>
        <source>%1: 채운 글이 %2자로 한 개체의 한도 %3자를 넘습니다. 자리표시자나 자료를 줄이십시오.</source>
        <translation>%1: the filled text is %2 characters long, more than the %3 one object can hold. Shorten the placeholders or the data.</translation>
    </message>
    <message>
        <source>%1: 필드 {%2}가 %3에 없습니다. 필드 이름이나 데이터목록을 확인 하십시오.</source>
        <translation>%1: the field {%2} is not in the %3. Check the field name or the data list.</translation>
    </message>
    <message>
        <source>바코드 데이터목록</source>
        <translation>barcode data list</translation>
    </message>
    <message>
        <source>라벨 데이터목록</source>
        <translation>label data list</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>%1의 %2번째 그림을 읽을 수 없어 인쇄하지 못했습니다: %3</source>
        <translation>Picture %2 of %1 could not be read and was not printed: %3</translation>
    </message>
    <message>
        <source>현재 칸</source>
        <translation>the current cell</translation>
    </message>
    <message>
        <source>%1쪽 %2번째 칸</source>
        <translation>page %1 cell %2</translation>
    </message>
</context>
<context>
    <name>PrintableArea</name>
    <message>
        <source>왼쪽</source>
        <translation>left</translation>
    </message>
    <message>
        <source>위쪽</source>
        <translation>top</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>right</translation>
    </message>
    <message>
        <source>아래쪽</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>모든 라벨</source>
        <translation>every label</translation>
    </message>
    <message>
        <source>모든 용지의 %1번 라벨</source>
        <translation>label %1 of every sheet</translation>
    </message>
    <message>
        <source>%1쪽 %2번 라벨</source>
        <translation>page %1 label %2</translation>
    </message>
    <message>
        <source>%1의 %2번째 개체(%3): %4 가장자리에서 %5 mm 벗어남 (인쇄되지 않는 여백 %6 mm)</source>
        <translation>Object %2 (%3) of %1: %5 mm beyond the %4 edge (unprintable margin %6 mm)</translation>
    </message>
    <message>
        <source>다음 개체가 프린터의 인쇄 가능 영역을 벗어나 일부가 인쇄되지 않습니다.
%1
그래도 인쇄하시겠습니까?</source>
        <translation>These objects reach beyond the printer&apos;s printable area and will not print in full.
%1
Print anyway?</translation>
    </message>
    <message numerus="yes">
        <source>그 밖에 %n개 개체</source>
        <translation>
            <numerusform>and %n more object</numerusform>
            <numerusform>and %n more objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>%1
용지크기: %2</source>
        <translation>%1
Sheet size: %2</translation>
    </message>
    <message>
        <source>제품코드</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <source>칸수</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>라벨사이즈</source>
        <translation>Label Size</translation>
    </message>
    <message>
        <source>용지크기</source>
        <translation>Sheet Size</translation>
    </message>
    <message>
        <source>프린터</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>제품분류</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>종이</source>
        <translation>Paper</translation>
    </message>
</context>
<context>
    <name>PropertyPanelChecks</name>
    <message>
        <source>인치</source>
        <translation>in</translation>
    </message>
    <message>
        <source>%1 값은 %2에서 %3 사이의 정수여야 합니다.</source>
        <translation>%1 must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>%1 값에는 숫자를 입력하십시오.</source>
        <translation>Enter a number for %1.</translation>
    </message>
    <message>
        <source>%1 값은 %2 사이여야 합니다.</source>
        <translation>%1 must be from %2.</translation>
    </message>
    <message>
        <source>비율을 지키면 %1 값이 %2 범위를 벗어납니다.</source>
        <translation>Keeping the proportions would put %1 outside %2.</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>너비</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>%1 값은 #RRGGBB 꼴(예: #FF0000)이나 색 이름으로 입력하십시오.</source>
        <translation>Enter %1 as #RRGGBB (e.g. #FF0000) or a color name.</translation>
    </message>
    <message>
        <source>선택한 개체가 없습니다.</source>
        <translation>No object is selected.</translation>
    </message>
    <message>
        <source>%1 ~ %2 %3</source>
        <translation>%1 to %2 %3</translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>%1번째 자료의 수량 필드 %2 값 &quot;%3&quot;은(는) 0 이상의 정수가 아닙니다.</source>
        <translation>The value &quot;%3&quot; of the quantity field %2 in record %1 is not a whole number of 0 or more.</translation>
    </message>
    <message>
        <source>수량 필드 %1의 합계가 %2장을 넘습니다 (%3번째 자료까지). 수량을 확인 하십시오.</source>
        <translation>The quantity field %1 adds up to more than %2 labels (up to record %3). Check the quantities.</translation>
    </message>
    <message>
        <source>수량 필드 %1이(가) 라벨 데이터 목록에도 바코드 데이터 목록에도 없습니다.</source>
        <translation>The quantity field %1 is in neither the label data list nor the barcode data list.</translation>
    </message>
</context>
<context>
    <name>QueueMedia</name>
    <message>
        <source>문서의 용지(%1 x %2 mm)가 이 프린터의 용지(최대 폭 %3 mm)에 맞지 않습니다.
그대로 인쇄하면 축소되어 라벨 한 장에 인쇄됩니다. 그래도 인쇄하시겠습니까?</source>
        <translation>The document&apos;s paper (%1 x %2 mm) does not fit this printer&apos;s media (at most %3 mm wide).
Printed as it is, it is shrunk onto one label. Print anyway?</translation>
    </message>
</context>
<context>
    <name>SendToLabels</name>
    <message>
        <source>선택되어진 필드가 없습니다. 보낼 필드를 먼저 선택 하십시오.</source>
        <translation>No field is selected. Select the fields to send first.</translation>
    </message>
    <message>
        <source>선택된필드가 없습니다. 먼저 자료보내기할 필드를 선택하십시오.</source>
        <translation>No field is selected. First select the fields to send.</translation>
    </message>
    <message>
        <source>선택된필드가 없습니다. 먼저 바코드보내기할 필드를 선택하십시오.</source>
        <translation>No field is selected. First select the field to send to the barcode.</translation>
    </message>
</context>
<context>
    <name>SerialNumberSettings</name>
    <message>
        <source>증가값/감소값이 0입니다. 0이 아닌 값을 입력 하십시오.</source>
        <translation>The increment/decrement is 0. Enter a value other than 0.</translation>
    </message>
    <message>
        <source>증가값/감소값으로는 끝 번호에 닿지 않습니다. 끝 번호가 시작 번호보다 크면 양수를, 작으면 음수를 입력 하십시오.</source>
        <translation>The increment/decrement never reaches the end number. Enter a positive value if the end number is greater than the start number, a negative one if it is smaller.</translation>
    </message>
</context>
<context>
    <name>TapeLabel</name>
    <message>
        <source>라벨 길이는 연속 테이프(한 페이지에 라벨 하나)에만 지정할 수 있습니다. 이 문서는 한 페이지에 라벨이 %1개입니다.</source>
        <translation>A label length can be set only for continuous tape (one label to a page). This document has %1 labels to a page.</translation>
    </message>
</context>
<context>
    <name>UserCatalogue</name>
    <message>
        <source>라벨 용지 목록(spec.db)을 찾을 수 없습니다.</source>
        <translation>Cannot find the label paper catalog (spec.db).</translation>
    </message>
</context>
<context>
    <name>UserPaper</name>
    <message>
        <source>정수만 입력 가능합니다.</source>
        <translation>Only whole numbers can be entered.</translation>
    </message>
    <message>
        <source>숫자만 입력 가능합니다.</source>
        <translation>Only numbers can be entered.</translation>
    </message>
</context>
<context>
    <name>UserRoll</name>
    <message>
        <source>롤의 폭은 %1 ~ %2 mm여야 합니다.</source>
        <translation>The roll width must be %1 to %2 mm.</translation>
    </message>
    <message>
        <source>라벨의 길이는 %1 ~ %2 mm여야 합니다.</source>
        <translation>The label length must be %1 to %2 mm.</translation>
    </message>
    <message>
        <source>라벨 사이 간격은 0 ~ %1 mm여야 합니다.</source>
        <translation>The gap between labels must be 0 to %1 mm.</translation>
    </message>
    <message>
        <source>인쇄 여백은 0 ~ %1 mm여야 합니다.</source>
        <translation>The print margins must be 0 to %1 mm.</translation>
    </message>
    <message>
        <source>인쇄 여백이 라벨보다 큽니다.</source>
        <translation>The print margins are larger than the label.</translation>
    </message>
</context>
<context>
    <name>ZoomList</name>
    <message>
        <source>&apos;%1&apos;은(는) 올바른 화면 배율이 아닙니다. %2에서 %3 사이의 숫자를 입력하십시오.</source>
        <translation>&apos;%1&apos; is not a valid zoom. Enter a number from %2 to %3.</translation>
    </message>
    <message>
        <source>화면 배율은 %1 %에서 %2 % 사이로 입력하십시오.</source>
        <translation>Enter a zoom from %1 % to %2 %.</translation>
    </message>
    <message>
        <source>화면에 맞춤</source>
        <translation>Fit to Window</translation>
    </message>
</context>
</TS>
